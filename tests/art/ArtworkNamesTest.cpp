// A name that misses the game's art by a letter, a case or a number is a named error with the
// plain fallback, never a picture, model or sound that merely looks or sounds right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/Artwork.h"
#include "assets/LoggedErrors.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Panel.h"

namespace {

enum class Kind { Sprite, Mesh, Sound };

struct NearMiss {
    Kind kind;
    const char* name;
    const char* kindName;
};

// Each close to a name the game uses: "hud-coin", "hud-key-slot", "portrait:rich",
// "portrait:perc19", "item:3", "story:8b", "ui:bubble", "house", "heroRich", "AudioClick",
// "music:menu" and "AudioKeyCollected".
const NearMiss kNearMisses[] = {
    {Kind::Sprite, "hud-coins", "sprite"},     {Kind::Sprite, "hud-key", "sprite"},
    {Kind::Sprite, "portrait:Rich", "sprite"}, {Kind::Sprite, "portrait:perc20", "sprite"},
    {Kind::Sprite, "item:x3", "sprite"},       {Kind::Sprite, "story:8c", "sprite"},
    {Kind::Sprite, "ui-bubble", "sprite"},     {Kind::Mesh, "houses", "mesh"},
    {Kind::Mesh, "herorich", "mesh"},          {Kind::Sound, "AudioClik", "sound"},
    {Kind::Sound, "music:Menu", "sound"},      {Kind::Sound, "AudioKeyCollect", "sound"},
};

TEST(ArtworkNames, AMisspeltNameIsANamedErrorNotAPlausibleAsset) {
    engine::AssetRegistry assets;
    art::Artwork::AddTo(assets);
    const engine::Sprite panel = engine::Panel::Make(12.0f, false);
    for (const NearMiss& miss : kNearMisses) {
        LoggedErrors log;
        switch (miss.kind) {
            case Kind::Sprite: {
                const engine::Sprite sprite = assets.MakeSprite(miss.name, nullptr);
                EXPECT_EQ(sprite.image.rgba, panel.image.rgba) << miss.name;
                EXPECT_EQ(sprite.border, panel.border) << miss.name;
                break;
            }
            case Kind::Mesh:
                EXPECT_EQ(&assets.Mesh(miss.name), assets.FindMesh("cube")) << miss.name;
                break;
            case Kind::Sound:
                EXPECT_TRUE(assets.MakeSound(miss.name).samples.empty()) << miss.name;
                break;
        }
        ASSERT_EQ(log.errors.size(), 1u) << miss.name;
        EXPECT_NE(
            log.errors[0].find(std::string("no ") + miss.kindName + " named \"" + miss.name + "\""),
            std::string::npos)
            << log.errors[0];
    }
}

}  // namespace
