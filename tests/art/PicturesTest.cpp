// The drawn pictures say what they stand for: key slots, items, bubbles and portraits, the
// same pixels on every platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/GameArtFixture.h"
#include "art/ItemPicture.h"
#include "art/Palette.h"
#include "art/PictureHash.h"
#include "art/Portrait.h"

namespace {

using engine::Image;

// Takes the pixels out of the shared registry's sprite and drops its border, so the tests below
// compare pictures alone.
Image Sprite(const std::string& name) {
    return GameAssets().MakeSprite(name, nullptr).image;
}

// The byte count goes along with the pointer because pixel data has no terminator and may hold
// zeros. Width and height are not part of the sum.
std::uint32_t Checksum(const Image& image) {
    return art::PictureHash::Of(
        {reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size()});
}

// How many pixels are mostly `color` (within a small distance) and opaque.
int PixelsNear(const Image& image, const glm::vec4& color) {
    int n = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.At(x, y);
            const glm::vec3 rgb(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
            // Channels run from 0 to 1, so 0.02 is about five steps of 255 in one channel: off by
            // 5 in red alone gives 0.0196 and counts, off by 3 in all three gives 0.0204 and does
            // not. The alpha of `color` is ignored.
            n += p[3] > 250 && glm::distance(rgb, glm::vec3(color)) < 0.02f ? 1 : 0;
        }
    }
    return n;
}

TEST(PictureHash, IsFnv1aOfTheBytes) {
    // With no bytes to mix in, the result is the FNV-1a starting value itself.
    EXPECT_EQ(art::PictureHash::Of(""), 2166136261u);
    EXPECT_EQ(art::PictureHash::Of("a"), 0xe40c292cu);
    EXPECT_EQ(art::PictureHash::Of("foobar"), 0xbf9cf968u);
}

TEST(Pictures, EmptyAndFilledKeySlotsDiffer) {
    const Image empty = Sprite("hud-key-slot");
    const Image full = Sprite("hud-key-gold");
    // Vectors of different lengths are unequal anyway, so equal sizes are needed for the next
    // check to be about the pixels.
    ASSERT_EQ(empty.rgba.size(), full.rgba.size());
    EXPECT_NE(empty.rgba, full.rgba);
    EXPECT_EQ(PixelsNear(empty, art::palette::kGold), 0);
    EXPECT_GT(PixelsNear(full, art::palette::kGold), 500);
}

TEST(Pictures, HudButtonsEachHaveTheirOwnIcon) {
    const char* names[] = {"hud-controls",    "hud-pause", "hud-inventory", "hud-quest-book",
                           "hud-hero-change", "hud-coin",  "hud-clock",     "ui-close"};
    // An unknown name draws the fallback, so a HUD name that stops resolving fails here instead of
    // passing as one more distinct icon.
    const Image fallback = Sprite("NoSuchPicture");
    std::vector<std::vector<std::uint8_t>> seen;
    for (const char* name : names) {
        const Image icon = Sprite(name);
        EXPECT_NE(icon.rgba, fallback.rgba) << name;
        for (const auto& other : seen) {
            EXPECT_NE(icon.rgba, other) << name;
        }
        // Added only after the comparisons, so an icon is never compared with itself and each pair
        // is checked once.
        seen.push_back(icon.rgba);
    }
}

TEST(Pictures, TheItemsArePairwiseDifferentAndNoneIsTheFallback) {
    const Image gift = art::ItemPicture::Generic();
    const Image fallback = Sprite("NoSuchPicture");
    std::vector<Image> items;
    for (int i = 0; i < art::ItemPicture::kCount; ++i) {
        const Image item = Sprite("item:" + std::to_string(i));
        // Ties the number in the sprite name to the same index in the drawing code; a shift by one
        // would still leave the items pairwise different.
        EXPECT_EQ(item.rgba, art::ItemPicture::Draw(i).rgba) << i;
        EXPECT_NE(item.rgba, gift.rgba) << i;
        EXPECT_NE(item.rgba, fallback.rgba) << i;
        for (std::size_t j = 0; j < items.size(); ++j) {
            EXPECT_NE(item.rgba, items[j].rgba) << i << " looks like " << j;
        }
        items.push_back(item);
    }
}

TEST(Pictures, ItemNumbersOutsideTheListGetTheGiftBox) {
    // A proper number without a picture still shows as an item, unlike "item:x3", which falls back
    // to the plain panel.
    for (const char* name : {"item:17", "item:19", "item:999"}) {
        EXPECT_EQ(Sprite(name).rgba, art::ItemPicture::Generic().rgba) << name;
    }
}

TEST(Pictures, ABubbleHasABodyATailOnTheLeftAndDotsInside) {
    const Image bubble = Sprite("ui:bubble");
    ASSERT_GT(bubble.width, bubble.height);
    // Takes fractions of the size, rounded down: 0.9 of a height of 64 reads row 57. Fractions
    // must stay below 1, as 1 would be past the last pixel.
    const auto alpha = [&](float x, float y) {
        return bubble.At(static_cast<int>(x * bubble.width),
                         static_cast<int>(y * bubble.height))[3];
    };
    EXPECT_EQ(alpha(0.0f, 0.0f), 0);     // round corner
    EXPECT_GT(alpha(0.12f, 0.9f), 200);  // tail down on the left...
    EXPECT_EQ(alpha(0.88f, 0.9f), 0);    // ...and none on the right
    EXPECT_GT(PixelsNear(bubble, art::palette::kWhite), bubble.width * bubble.height / 4);
    EXPECT_GT(PixelsNear(bubble, art::palette::kInk), 300);  // outline and "..."
}

TEST(Pictures, HeroPortraitsWearTheirModelsColours) {
    using art::palette::people::kJack;
    using art::palette::people::kRich;
    const Image rich = Sprite("portrait:rich");
    const Image jack = Sprite("portrait:jack");
    for (const glm::vec4& c : {kRich.skin, kRich.hair, kRich.shirt}) {
        EXPECT_GT(PixelsNear(rich, c), 200);
    }
    for (const glm::vec4& c : {kJack.skin, kJack.hair, kJack.shirt}) {
        EXPECT_GT(PixelsNear(jack, c), 200);
    }
    // Catches a portrait drawn with the other hero's colours.
    EXPECT_EQ(PixelsNear(rich, kJack.hair), 0);
}

TEST(Pictures, ATownspersonsPortraitShirtIsTheirTintedModelShirt) {
    const glm::vec4 tint = art::palette::people::kTownsfolk[5];
    // The tint multiplies channel by channel, so 0.8 under a tint of 0.5 becomes 0.4. Index 5 of
    // the tints belongs to "portrait:perc5".
    const glm::vec4 shirt = art::palette::people::kTownsperson.shirt * tint;
    EXPECT_GT(PixelsNear(Sprite("portrait:perc5"), shirt), 200);
    EXPECT_NE(Sprite("portrait:perc5").rgba, Sprite("portrait:perc6").rgba);
}

// Pinned with our own hash: a portrait that depended on the standard library's hash (or any
// platform difference) would change these pixels between the browser and the desktop.
TEST(Pictures, PortraitPixelsArePinned) {
    // A deliberate change to either drawing changes its sum as well, and the number has to be
    // updated with it.
    EXPECT_EQ(Checksum(Sprite("portrait:rich")), 1102540641u);
    EXPECT_EQ(Checksum(Sprite("portrait:friend2")), 343598977u);
}

}  // namespace
