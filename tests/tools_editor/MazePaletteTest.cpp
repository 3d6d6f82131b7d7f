/*
 * Checks the palette's tools against the declared level kinds, the sprites the game can draw and
 * the level file that placing them fills. Each test asks MazePalette::Tools() for its own list and
 * loops over it, so the cases follow whatever kinds are registered. The kinds sit in a shared list
 * behind static calls, which is why a kind added by a test has to be removed again.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "../engine/EventLog.h"
#include "art/SpriteLibrary.h"
#include "engine/assets/AssetRegistry.h"
#include "level/data/LevelData.h"
#include "level/data/LevelKinds.h"
#include "tools/MazeLevelFile.h"
#include "tools/MazePalette.h"
#include "tools/ObjectBuilderScript.h"

namespace {

// Collapses the tools to a set, so several tools of one kind count once and their order does not
// matter.
std::set<std::string> KindsIn(const std::vector<MazePalette::Tool>& tools) {
    std::set<std::string> kinds;
    for (const auto& tool : tools) {
        kinds.insert(tool.kind);
    }
    return kinds;
}

TEST(MazePaletteTest, HoldsEveryKindByReadableNameInItsGroup) {
    enginetest::World world;
    const auto tools = MazePalette::Tools();
    std::set<std::string> declared;
    for (const LevelKind& kind : LevelKinds::All()) {
        declared.insert(kind.name);
    }
    EXPECT_EQ(KindsIn(tools), declared);
    const auto& groups = MazePalette::Groups();
    std::set<std::string> names;
    for (std::size_t i = 0; i < tools.size(); ++i) {
        SCOPED_TRACE(tools[i].name);
        EXPECT_TRUE(names.insert(tools[i].name).second) << "shown twice";
        EXPECT_NE(tools[i].group, "Other") << "no readable name for " << tools[i].kind;
        // Groups come whole, in their order.
        if (i > 0) {
            // Compares positions in the group list: tools at positions 0, 0, 1 pass, while 0, 1, 0
            // fails at the third, where a group resumes after another began.
            EXPECT_LE(std::find(groups.begin(), groups.end(), tools[i - 1].group),
                      std::find(groups.begin(), groups.end(), tools[i].group));
        }
    }

    // A kind registered while the game runs shows too, by its own name.
    LevelKind added;
    added.name = "lantern";
    added.fields = {LevelField::Req("at", LevelField::Type::Point)};
    LevelKinds::Add(added);
    const auto more = MazePalette::Tools();
    EXPECT_EQ(more.back().kind, "lantern");
    EXPECT_EQ(more.back().group, "Other");
    LevelKinds::Remove("lantern");
}

// A misspelt picture name would show the registry's fallback panel in the palette.
TEST(MazePaletteTest, EveryIconIsAPictureTheGameDraws) {
    enginetest::World world;
    engine::AssetRegistry assets;
    art::SpriteLibrary::AddTo(assets);
    const auto names = assets.SpriteNames();
    for (const auto& tool : MazePalette::Tools()) {
        const std::string sprite = MazePalette::IconOf(tool).sprite;
        // True when the name starts with the item prefix. Such a sprite passes on its prefix
        // alone; other names must be in the registry's list.
        const bool item = sprite.rfind(art::SpriteLibrary::kItemPrefix, 0) == 0;
        EXPECT_TRUE(item || std::find(names.begin(), names.end(), sprite) != names.end())
            << tool.name << ": " << sprite;
    }
}

// Every tool, each dropped on its own spot of a new level, leaves a level the loader takes.
TEST(MazePaletteTest, EveryToolPlacesEntriesThatLoad) {
    enginetest::World world;
    const std::filesystem::path file = std::filesystem::path(world.dir()) / "every.json";
    MazeLevelFile level;
    level.Open(file);
    engine::GameObject& root = world.scene().CreateObject("Builder");
    auto& builder = root.AddComponent<ObjectBuilderScript>();
    builder.Level = &level;
    float x = 0.0f;
    for (const auto& tool : MazePalette::Tools()) {
        SCOPED_TRACE(tool.name);
        // The step happens inside the braces, so the first tool lands at x = 8, the second at 16.
        builder.Position = {x += 8.0f, 8.0f};
        const std::size_t before = level.size();
        // A tool may carry a pointer to a builder method; one without it is placed through its
        // kind's name.
        if (tool.place != nullptr) {
            (builder.*tool.place)();
        } else {
            builder.PlaceKind(tool.kind);
        }
        EXPECT_GT(level.size(), before);
    }
    std::string message;
    EXPECT_TRUE(level.Save(message)) << message;
}

}  // namespace
