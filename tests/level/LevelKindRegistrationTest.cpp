// A kind added through its one registration is known everywhere a kind must be: the loader
// accepts it with its defaults, the level builder builds it into the scene, the maze builder
// draws it by its look, the format description lists it; once the registration ends, none
// of them knows it any more.
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "app/level/LevelBuilder.h"
#include "app/level/LevelKindRegistration.h"
#include "engine/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "level/data/LevelData.h"
#include "level/data/LevelFormatDoc.h"
#include "level/data/LevelKinds.h"
#include "state/RuvaLife.h"
#include "tools/MazeEditor.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using F = LevelField;
using T = LevelField::Type;

constexpr int kEditorScene = 7;

// A beacon: a flag raised as high as its "height" (3 when the file says nothing), lit by the
// checkpoint it names once every entry is made.
LevelKind Beacon() {
    LevelKind kind;
    kind.name = "beacon";
    kind.fields = {F::Req("at", T::Point), F::Opt("height", T::Number).Default(3),
                   F::Opt("post", T::Text).Ref("checkpoint")};
    kind.look = {LevelKindLook::Shape::Marker, "flag", {}, {}};
    kind.note = "a flag on a pole";
    return kind;
}

LevelKindBuild BuildBeacon() {
    LevelKindBuild build;
    build.make = [](LevelKindBuild::Site& site, const LevelEntry& e, const std::string& name) {
        GameObject& obj = site.scene.CreateObject(name, &site.level.transform());
        obj.transform().SetLocalPosition({e.at.x, e.Number("height"), e.at.y});
        obj.AddComponent<engine::MeshRenderer>().mesh = "flag";
        return &obj;
    };
    build.link = [](LevelKindBuild::Site& site, const LevelEntry& e, GameObject& obj) {
        if (GameObject* post = e.Has("post") ? site.find(e.Text("post")) : nullptr) {
            obj.SetName(obj.name() + " by " + post->name());
        }
    };
    return build;
}

// The corridors test level with two beacons, one at the cross and one by default.
std::string LevelWithBeacons() {
    std::ifstream in(std::string(RUVA_FIXTURES) + "/level/corridors.json");
    nlohmann::json level = nlohmann::json::parse(in);
    level["entries"].push_back(
        {{"kind", "beacon"}, {"id", "b1"}, {"at", {0, 10}}, {"height", 5}, {"post", "cross"}});
    level["entries"].push_back({{"kind", "beacon"}, {"id", "b2"}, {"at", {0, 20}}});
    return level.dump();
}

class LevelKindRegistrationTest : public ::testing::Test {
protected:
    enginetest::World world;
};

TEST_F(LevelKindRegistrationTest, AnAddedKindIsLoadedBuiltShownAndDescribed) {
    const LevelKindRegistration beacon(Beacon(), BuildBeacon());

    const LevelLoadResult loaded = LevelData::Parse(LevelWithBeacons(), "beacons.json");
    ASSERT_TRUE(loaded) << loaded.error;
    ASSERT_EQ(loaded.data->OfKind("beacon").size(), 2u);
    EXPECT_EQ(loaded.data->OfKind("beacon")[1]->Number("height"), 3.0f);
    // A field the file leaves out and the kind gives no default has no value to read.
    EXPECT_THROW(loaded.data->OfKind("beacon")[1]->Text("post"), std::logic_error);
    // Its fields are checked like any kind's.
    EXPECT_FALSE(LevelData::Parse(R"({"entries": [{"kind": "beacon", "at": [0, 0],
        "post": "nowhere"}]})",
                                  "bad.json"));

    LevelBuilder::Build(world.scene(), *loaded.data);
    GameObject* lit = world.scene().Find("Level/b1 by cross");
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->transform().localPosition(), glm::vec3(0, 5, 10));
    GameObject* plain = world.scene().Find("Level/b2");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->transform().localPosition().y, 3.0f);

    const fs::path file = fs::path(world.dir()) / "beacons.json";
    std::ofstream(file) << LevelWithBeacons();
    engine::SceneManager::Register(kEditorScene, "MazeEditor", [file](engine::Scene& scene) {
        MazeEditor::BuildScene(scene, file);
    });
    engine::SceneManager::LoadScene(kEditorScene);
    engine::SceneManager::ApplyPending();
    world.Frame();
    GameObject* shown = world.scene().Find("PlacerOthers/b1");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponent<engine::MeshRenderer>()->mesh, "flag");

    EXPECT_NE(LevelFormatDoc::KindsTable().find(
                  "| `beacon` | **`at`** *point*, `height` *number* (default `3`), `post` *text* "
                  "naming a `checkpoint`; a flag on a pole |"),
              std::string::npos);
}

TEST_F(LevelKindRegistrationTest, WhenTheRegistrationEndsTheKindIsForgotten) {
    auto beacon = std::make_unique<LevelKindRegistration>(Beacon(), BuildBeacon());
    LevelKind lantern = Beacon();
    lantern.name = "lantern";
    const LevelKindRegistration kept(lantern, BuildBeacon());
    ASSERT_TRUE(LevelBuilder::Builds("beacon"));
    EXPECT_THROW(LevelKindRegistration(Beacon(), BuildBeacon()), std::logic_error);
    // Registrations may end in any order; the one still alive keeps its kind.
    beacon.reset();
    EXPECT_NE(LevelKinds::Find("lantern"), nullptr);
    EXPECT_TRUE(LevelBuilder::Builds("lantern"));
    EXPECT_EQ(LevelKinds::Find("beacon"), nullptr);
    EXPECT_FALSE(LevelBuilder::Builds("beacon"));
    EXPECT_EQ(LevelFormatDoc::KindsTable().find("beacon"), std::string::npos);
    const LevelLoadResult loaded = LevelData::Parse(LevelWithBeacons(), "beacons.json");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error.find("unknown kind \"beacon\""), std::string::npos) << loaded.error;
    // A game's own kind is never taken back, nor declared twice.
    EXPECT_THROW(LevelKinds::Remove("coin"), std::logic_error);
    LevelKind coin = Beacon();
    coin.name = "coin";
    EXPECT_THROW(LevelKinds::Add(coin), std::logic_error);
}

}  // namespace
