// The name-to-asset registry: which maker a name reaches, what names nobody makes fall back
// to and how they are reported, captions from the font, meshes with the cube fallback, sounds
// and the pose hook.
#include "engine/assets/AssetRegistry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "assets/LoggedErrors.h"
#include "engine/assets/Font.h"
#include "engine/assets/Panel.h"
#include "engine/core/Animator.h"

namespace {

using engine::AssetRegistry;
using engine::Image;
using engine::Sprite;

long Visible(const Image& image) {
    long n = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        n += image.rgba[i] > 128 ? 1 : 0;
    }
    return n;
}

// A maker whose pictures are `mark` pixels wide, so a test sees which maker drew a name.
AssetRegistry::SpriteMaker Marked(int mark) {
    return [mark](const std::string&) { return std::optional<Sprite>(Sprite{Image(mark, 1), 0}); };
}

// A maker that has nothing for any name.
std::optional<Sprite> Declines(const std::string&) {
    return std::nullopt;
}

TEST(AssetRegistry, NamesReachTheExactMakerThenTheLongestPrefixThenTheFallback) {
    AssetRegistry assets;
    assets.AddSprite("icon", Marked(1));
    assets.AddSpritePrefix("", Marked(2));
    assets.AddSpritePrefix("ic", Marked(3));
    assets.AddSpritePrefix("icon:", Marked(4));
    assets.AddSpritePrefix("icon:none", Declines);
    assets.AddSprite("lost", Declines);
    AssetRegistry bare;
    bare.AddSpritePrefix("lost", Declines);
    const int panel = engine::Panel::Make(12.0f, false).image.width;
    const struct {
        const AssetRegistry* registry;
        const char* name;
        int width;
    } cases[] = {
        {&assets, "icon", 1},           // exact beats every prefix
        {&assets, "icon:key", 4},       // the longest prefix that fits
        {&assets, "ice", 3},            //
        {&assets, "icon:nonesuch", 4},  // a declining prefix passes on to the next shorter one
        {&assets, "lost", 2},           // a declining exact maker passes on to the prefixes
        {&assets, "x", 2},              // the empty prefix takes everything left
        {&bare, "lost", panel},         // nothing makes it: the plain panel
        {&bare, "", panel},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.registry->MakeSprite(c.name, nullptr).image.width, c.width) << c.name;
    }
}

TEST(AssetRegistry, UnmadeNamesAreRoundedRectanglesThatStretchByTheirCorners) {
    const Sprite sprite = AssetRegistry().MakeSprite("NoSuchPicture", nullptr);
    const Image& image = sprite.image;
    ASSERT_FALSE(image.empty());
    EXPECT_GT(sprite.border, 0);
    EXPECT_LT(image.At(0, 0)[3], 40);  // rounded corner
    EXPECT_EQ(image.At(image.width / 2, image.height / 2)[3], 255);
}

TEST(AssetRegistry, CaptionsAreDrawnFromTheFontWhateverMakersThereAre) {
    engine::Font font;
    ASSERT_TRUE(font.Load(engine::Font::DefaultPath()));
    AssetRegistry assets;
    assets.AddSpritePrefix("", Marked(1));
    assets.AddSpritePrefix("text:", Marked(1));
    const auto shortCaption = assets.MakeSprite("text:Да", &font);
    const auto longCaption = assets.MakeSprite("text:Играть сейчас", &font);
    EXPECT_GT(Visible(shortCaption.image), 100);
    EXPECT_GT(longCaption.image.width, 3 * shortCaption.image.width);
    EXPECT_EQ(longCaption.image.height, shortCaption.image.height);
    EXPECT_EQ(shortCaption.border, 0);
    // Without a font a caption is an empty picture, not a crash.
    EXPECT_EQ(Visible(assets.MakeSprite("text:Да", nullptr).image), 0);
}

TEST(AssetRegistry, MeshesByNameWithThePlainShapesAndTheCubeForUnknownNames) {
    AssetRegistry assets;
    for (const char* shape : {"cube", "sphere", "plane"}) {
        ASSERT_NE(assets.FindMesh(shape), nullptr) << shape;
        EXPECT_GT(assets.FindMesh(shape)->triangleCount(), 0u) << shape;
    }
    EXPECT_EQ(assets.FindMesh("tower"), nullptr);
    EXPECT_EQ(&assets.Mesh("tower"), assets.FindMesh("cube"));

    const engine::MeshData cone =
        engine::MeshData().Cylinder({0, 0, 0}, 0.5f, 0.0f, 2, 5, {1, 1, 1, 1});
    assets.AddMesh("tower", engine::MeshData().Box({0, 1, 0}, {1, 2, 1}, glm::vec4(1.0f)));
    assets.AddMesh("tower", cone);  // a later mesh of the same name replaces the first
    EXPECT_EQ(&assets.Mesh("tower"), assets.FindMesh("tower"));
    EXPECT_EQ(assets.Mesh("tower").vertices.size(), cone.vertices.size());
    EXPECT_EQ(assets.MeshNames().size(), 4u);
}

TEST(AssetRegistry, SoundsNobodyMakesAreSilent) {
    AssetRegistry assets;
    EXPECT_TRUE(assets.MakeSound("Jump").samples.empty());
    assets.AddSound("Jump", [](const std::string&) {
        return std::optional<engine::SoundData>(engine::SoundData{{0.5f, -0.5f}, 8000, false});
    });
    EXPECT_EQ(assets.MakeSound("Jump").samples.size(), 2u);
    EXPECT_EQ(assets.MakeSound("Jump").sampleRate, 8000);
    EXPECT_TRUE(assets.MakeSound("JumpHigh").samples.empty());
}

// An unknown name of each kind is one error naming the kind and the name, however often it is
// asked for; names something makes, and captions, are no error.
TEST(AssetRegistry, UnknownNamesAreReportedOnceEachWithTheirKind) {
    AssetRegistry assets;
    assets.AddSprite("coin", Marked(1));
    assets.AddSpritePrefix("item:", Marked(2));
    assets.AddMesh("house", engine::MeshData().Box({0, 1, 0}, {1, 2, 1}, glm::vec4(1.0f)));
    assets.AddSound("Jump", [](const std::string&) {
        return std::optional<engine::SoundData>(engine::SoundData{{0.5f}, 8000, false});
    });
    LoggedErrors log;
    for (int round = 0; round < 2; ++round) {
        assets.MakeSprite("coin", nullptr);
        assets.MakeSprite("item:3", nullptr);
        assets.MakeSprite("text:coin", nullptr);
        assets.Mesh("house");
        assets.MakeSound("Jump");
        assets.MakeSprite("coins", nullptr);
        assets.Mesh("hous");
        assets.MakeSound("jump");
        assets.MakeSprite("hous", nullptr);  // the same name of another kind is its own error
    }
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{"assets: no sprite named \"coins\"; using a plain panel",
                                        "assets: no mesh named \"hous\"; using a cube",
                                        "assets: no sound named \"jump\"; using silence",
                                        "assets: no sprite named \"hous\"; using a plain panel"}));
    EXPECT_EQ(assets.SpriteNames(), (std::vector<std::string>{"coin"}));
    EXPECT_EQ(assets.SoundNames(), (std::vector<std::string>{"Jump"}));
}

TEST(AssetRegistry, PosesAreTheWholeMeshAtRestUntilAHookIsSetThenFollowTheClock) {
    AssetRegistry assets;
    const engine::Animator animator;
    const auto rest = assets.PoseOf("hero", animator, 2.0f);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].mesh, "hero");
    EXPECT_EQ(rest[0].offset, glm::mat4(1.0f));
    // A hook may draw a model as parts of its own, or as nothing at all.
    assets.SetPose([](const std::string& mesh, const engine::Animator&, float seconds) {
        return mesh == "gone" ? AssetRegistry::PosedParts{}
                              : AssetRegistry::PosedParts{{mesh + "#arm", glm::mat4(seconds)}};
    });
    const auto posed = assets.PoseOf("hero", animator, 2.0f);
    ASSERT_EQ(posed.size(), 1u);
    EXPECT_EQ(posed[0].mesh, "hero#arm");
    EXPECT_EQ(posed[0].offset, glm::mat4(2.0f));
    EXPECT_TRUE(assets.PoseOf("gone", animator, 2.0f).empty());
}

}  // namespace
