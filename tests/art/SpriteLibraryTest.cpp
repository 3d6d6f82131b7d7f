// Pictures made by name: faces, buttons, icons and the rounded-rectangle fallback for names
// nobody drew, as the renderer gets them from the registry.
#include "art/SpriteLibrary.h"

#include <gtest/gtest.h>

#include "art/GameArtFixture.h"

namespace {

using engine::Image;

// Counts the pixels whose alpha is above 128. Pixels are four bytes with alpha last, so the scan
// starts at byte 3 and steps by 4; faint edge pixels don't count.
long Visible(const Image& image) {
    long n = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        n += image.rgba[i] > 128 ? 1 : 0;
    }
    return n;
}

TEST(SpriteLibrary, UnknownNamesAreRoundedRectanglesThatStretchByTheirCorners) {
    const auto sprite = GameAssets().MakeSprite("NoSuchPicture", nullptr);
    const Image& image = sprite.image;
    ASSERT_FALSE(image.empty());
    EXPECT_GT(sprite.border, 0);
    EXPECT_LT(image.At(0, 0)[3], 40);  // rounded corner
    // The centre must be fully opaque, so a picture that is transparent everywhere can't pass on
    // its clear corner alone.
    EXPECT_EQ(image.At(image.width / 2, image.height / 2)[3], 255);
}

TEST(SpriteLibrary, PortraitsDifferByName) {
    const Image a = GameAssets().MakeSprite("PortraitBaker", nullptr).image;
    const Image b = GameAssets().MakeSprite("PortraitSmith", nullptr).image;
    // The same name is drawn twice so that equal bytes prove the picture depends on the name
    // alone; otherwise random variation could explain why the two portraits differ.
    const Image again = GameAssets().MakeSprite("PortraitBaker", nullptr).image;
    EXPECT_GT(Visible(a), a.width * a.height / 2);
    EXPECT_EQ(a.rgba, again.rgba);
    EXPECT_NE(a.rgba, b.rgba);
}

TEST(SpriteLibrary, IconsAreDrawnAndDifferFromEachOther) {
    const char* names[] = {"IconCoin", "IconKey", "Star",  "Heart",     "Clock", "ItemGift",
                           "Close",    "Pause",   "Check", "ArrowLeft", "Sound", "QuestBook"};
    std::vector<std::vector<std::uint8_t>> seen;
    for (const char* name : names) {
        const auto sprite = GameAssets().MakeSprite(name, nullptr);
        EXPECT_GT(Visible(sprite.image), 300) << name;
        for (const auto& other : seen) {
            // Each picture is compared with those before it, so the twelve names make 66 pairs.
            EXPECT_NE(sprite.image.rgba, other) << name;
        }
        seen.push_back(sprite.image.rgba);
    }
}

}  // namespace
