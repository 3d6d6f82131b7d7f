// The solid area of a picture: only texels of the centre's opaque colour, grown as far as
// whole rows and columns of it reach, and nothing for a see-through centre.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/assets/Panel.h"
#include "engine/assets/Shapes.h"
#include "engine/assets/SolidArea.h"

namespace {

using engine::Image;
using engine::SolidArea;

Image Filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    Image image(w, h);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = r, image.rgba[i + 1] = g, image.rgba[i + 2] = b, image.rgba[i + 3] = a;
    }
    return image;
}

bool Same(const Image& image, int x, int y, const std::uint8_t* texel) {
    return std::memcmp(image.At(x, y), texel, 4) == 0;
}

// Every texel inside is the centre's, and each side stops at a texel that is not (or at the
// picture's edge), so no whole row or column more would still be solid.
void ExpectSolidAndMaximal(const Image& image, const SolidArea& area, const char* what) {
    const glm::ivec4 r = area.texels;
    const std::uint8_t* centre = image.At(image.width / 2, image.height / 2);
    for (int y = r.y; y < r.w; ++y) {
        for (int x = r.x; x < r.z; ++x) {
            ASSERT_TRUE(Same(image, x, y, centre)) << what << " at " << x << "," << y;
        }
    }
    const auto breaks = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (!Same(image, x, y, centre)) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(r.x == 0 || breaks(r.x - 1, r.y, r.x, r.w)) << what << ": left";
    EXPECT_TRUE(r.z == image.width || breaks(r.z, r.y, r.z + 1, r.w)) << what << ": right";
    EXPECT_TRUE(r.y == 0 || breaks(r.x, r.y - 1, r.z, r.y)) << what << ": top";
    EXPECT_TRUE(r.w == image.height || breaks(r.x, r.w, r.z, r.w + 1)) << what << ": bottom";
}

TEST(SolidArea, AUniformPictureIsSolidEdgeToEdgeInItsColour) {
    const auto area = SolidArea::Of(Filled(8, 6, 255, 128, 0, 255));
    ASSERT_TRUE(area.has_value());
    EXPECT_EQ(area->texels, glm::ivec4(0, 0, 8, 6));
    EXPECT_EQ(area->color, glm::vec4(1.0f, 128 / 255.0f, 0.0f, 1.0f));
}

TEST(SolidArea, StopsAtTheFirstRowOrColumnOfAnotherColour) {
    Image framed = Filled(10, 10, 255, 255, 255, 255);
    // A one-texel grey frame, and one texel off-white inside it near the top left.
    for (int i = 0; i < 10; ++i) {
        framed.At(i, 0)[0] = framed.At(i, 9)[0] = framed.At(0, i)[0] = framed.At(9, i)[0] = 200;
    }
    framed.At(2, 2)[1] = 254;
    const auto area = SolidArea::Of(framed);
    ASSERT_TRUE(area.has_value());
    ExpectSolidAndMaximal(framed, *area, "framed");
    EXPECT_EQ(area->texels.z, 9);
    EXPECT_EQ(area->texels.w, 9);
}

TEST(SolidArea, KeepsToTheInsideOfRoundShapes) {
    Image disc(64, 64);
    engine::Shapes::Fill(disc, engine::Shapes::Circle({32, 32}, 30), glm::vec4(1.0f));
    const auto inDisc = SolidArea::Of(disc);
    ASSERT_TRUE(inDisc.has_value());
    ExpectSolidAndMaximal(disc, *inDisc, "disc");
    // About the inscribed square (side 42), not a thin line through the centre.
    EXPECT_GE(inDisc->texels.z - inDisc->texels.x, 36);
    EXPECT_GE(inDisc->texels.w - inDisc->texels.y, 36);

    const engine::Sprite panel = engine::Panel::Make(12.0f, false);
    const auto inPanel = SolidArea::Of(panel.image);
    ASSERT_TRUE(inPanel.has_value());
    ExpectSolidAndMaximal(panel.image, *inPanel, "panel");
    EXPECT_LT(inPanel->texels.x, panel.border) << "the solid part reaches into the sliced edges";
}

TEST(SolidArea, NoneWhereTheCentreIsSeeThrough) {
    EXPECT_FALSE(SolidArea::Of(Filled(8, 8, 255, 255, 255, 254)).has_value());
    EXPECT_FALSE(SolidArea::Of(Image{}).has_value());
    Image ring(32, 32);
    engine::Shapes::Fill(ring, engine::Shapes::Outline(engine::Shapes::Circle({16, 16}, 12), 3),
                         glm::vec4(1.0f));
    EXPECT_FALSE(SolidArea::Of(ring).has_value()) << "a ring's hole";
}

}  // namespace
