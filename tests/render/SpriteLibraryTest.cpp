// Pictures made by name: captions from the font, faces, icons and the rounded-rectangle
// fallback for names nobody drew.
#ifdef RUVA_HAS_DESKTOP
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include "engine/render/Font.h"

namespace {

using engine::Image;
using engine::SpriteLibrary;

// Counts the pixels that are more than half opaque, which the tests below take as the measure of
// how much was drawn. Alpha is the last of each pixel's four bytes, so pixel k is read at 4k + 3.
// An alpha of exactly 128 does not count, and an image with no bytes gives 0.
long Visible(const Image& image) {
    long n = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        n += image.rgba[i] > 128 ? 1 : 0;
    }
    return n;
}

TEST(SpriteLibrary, CaptionsAreDrawnFromTheFont) {
    engine::Font font;
    ASSERT_TRUE(font.Load(engine::Font::DefaultPath()));
    const auto shortCaption = SpriteLibrary::Make("text:Да", &font);
    const auto longCaption = SpriteLibrary::Make("text:Играть сейчас", &font);
    EXPECT_GT(Visible(shortCaption.image), 100);
    // Thirteen characters against two, so a factor of 3 leaves room for letters of different
    // widths.
    EXPECT_GT(longCaption.image.width, 3 * shortCaption.image.width);
    EXPECT_EQ(longCaption.image.height, shortCaption.image.height);
    EXPECT_EQ(shortCaption.border, 0);
    // Without a font a caption is an empty picture, not a crash.
    EXPECT_EQ(Visible(SpriteLibrary::Make("text:Да", nullptr).image), 0);
}

TEST(SpriteLibrary, UnknownNamesAreRoundedRectanglesThatStretchByTheirCorners) {
    const auto sprite = SpriteLibrary::Make("NoSuchPicture", nullptr);
    const Image& image = sprite.image;
    ASSERT_FALSE(image.empty());
    EXPECT_GT(sprite.border, 0);
    EXPECT_LT(image.At(0, 0)[3], 40);  // rounded corner
    EXPECT_EQ(image.At(image.width / 2, image.height / 2)[3], 255);
}

TEST(SpriteLibrary, PortraitsDifferByName) {
    const Image a = SpriteLibrary::Make("PortraitBaker", nullptr).image;
    const Image b = SpriteLibrary::Make("PortraitSmith", nullptr).image;
    const Image again = SpriteLibrary::Make("PortraitBaker", nullptr).image;
    EXPECT_GT(Visible(a), a.width * a.height / 2);
    // The same name must give the same bytes on each call, so a portrait may depend on its name
    // but not on chance or on what was made before.
    EXPECT_EQ(a.rgba, again.rgba);
    EXPECT_NE(a.rgba, b.rgba);
}

TEST(SpriteLibrary, IconsAreDrawnAndDifferFromEachOther) {
    const char* names[] = {"IconCoin", "IconKey", "Star",  "Heart",     "Clock", "ItemGift",
                           "Close",    "Pause",   "Check", "ArrowLeft", "Sound", "QuestBook"};
    // Pixels of the icons already made. Each new icon is compared with all earlier ones, so the
    // twelve names give 66 pairs.
    std::vector<std::vector<std::uint8_t>> seen;
    for (const char* name : names) {
        const auto sprite = SpriteLibrary::Make(name, nullptr);
        EXPECT_GT(Visible(sprite.image), 300) << name;
        for (const auto& other : seen) {
            EXPECT_NE(sprite.image.rgba, other) << name;
        }
        seen.push_back(sprite.image.rgba);
    }
}

}  // namespace
#endif
