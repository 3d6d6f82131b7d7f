// Pictures made by name: faces, buttons, icons and the rounded-rectangle fallback for names
// nobody drew, as the renderer gets them from the registry.
#include "art/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "art/GameArtFixture.h"
#include "art/Portrait.h"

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

// Every picture registered by name is drawn and none is the fallback panel. The fixed pictures
// differ from each other but for the ticks, which three names share; faces of townspeople who
// wear the same tint may look alike.
TEST(SpriteLibrary, EveryNamedPictureIsItsOwnDrawing) {
    const Image fallback = GameAssets().MakeSprite("NoSuchPicture", nullptr).image;
    const Image tick = GameAssets().MakeSprite("ui:check", nullptr).image;
    const std::vector<std::string> names = GameAssets().SpriteNames();
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.starts_with("portrait:"); }),
              3 + 19 + art::Portrait::kFriends);
    std::vector<std::pair<std::string, Image>> fixed;
    for (const std::string& name : names) {
        const Image image = GameAssets().MakeSprite(name, nullptr).image;
        EXPECT_GT(Visible(image), 300) << name;
        if (name == "ui:panel") {
            continue;  // the plain panel is the fallback's own shape
        }
        EXPECT_NE(image.rgba, fallback.rgba) << name;
        if (name.starts_with("portrait:") || name.starts_with("story:")) {
            continue;
        }
        for (const auto& [other, picture] : fixed) {
            if (image.rgba != tick.rgba) {
                EXPECT_NE(image.rgba, picture.rgba) << name << " looks like " << other;
            }
        }
        fixed.emplace_back(name, image);
    }
    for (const char* name : {"task-check", "quest-check"}) {
        EXPECT_EQ(GameAssets().MakeSprite(name, nullptr).image.rgba, tick.rgba) << name;
    }
}

}  // namespace
