// The interface fits any screen with no bars: one scale, a canvas at least the working box in
// both directions, a safe area that always holds the box, a lens that keeps the sides in view.
#include "engine/core/ScreenLayout.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include "engine/core/Screen.h"

namespace {

using engine::ScreenLayout;
using Insets = engine::Screen::Insets;

// Both sides of the box are in canvas units, not pixels; the canvas may grow beyond it but not
// shrink below it.
constexpr glm::vec2 kBox{ScreenLayout::kWorkingWidth, ScreenLayout::kWorkingHeight};

// The scale is in pixels per canvas unit and the extent in units, so their product gives back the
// screen's pixels.
struct ScreenCase {
    const char* what;
    glm::vec2 pixels;
    float scale;
    glm::vec2 extent;
};

TEST(ScreenLayout, TheCanvasCoversEveryScreenAndHoldsTheWorkingBox) {
    const ScreenCase cases[] = {
        {"designed 3:5", {768, 1280}, 1.0f, {768, 1280}},
        {"phone 390x844 at 2x", {780, 1688}, 780.0f / 768.0f, {768, 1688 * 768.0f / 780.0f}},
        {"tallest phone 9:22", {900, 2200}, 900.0f / 768.0f, {768, 2200 * 768.0f / 900.0f}},
        {"tablet 3:4", {1536, 2048}, 1.6f, {960, 1280}},
        {"phone on its side", {1688, 780}, 780.0f / 1280.0f, {1688 * 1280.0f / 780.0f, 1280}},
        {"desktop monitor", {1920, 1080}, 1080.0f / 1280.0f, {1920 * 1280.0f / 1080.0f, 1280}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The smaller of the two ratios wins. For the tablet, 1536 / 768 is 2 and 2048 / 1280 is
        // 1.6, so the scale is 1.6 and the canvas 960 x 1280; a scale of 2 would leave only 1024
        // units of height.
        EXPECT_FLOAT_EQ(ScreenLayout::Scale(c.pixels, {}), c.scale);
        const glm::vec2 extent = ScreenLayout::Extent(c.pixels, {});
        EXPECT_NEAR(extent.x, c.extent.x, 0.01f);
        EXPECT_NEAR(extent.y, c.extent.y, 0.01f);
        // No bars: the canvas is the whole screen.
        EXPECT_NEAR(extent.x * c.scale, c.pixels.x, 0.01f);
        EXPECT_NEAR(extent.y * c.scale, c.pixels.y, 0.01f);
        // The box is stored as x, y, width, height, and without insets it equals the whole canvas.
        EXPECT_EQ(ScreenLayout::SafeBox(c.pixels, {}), glm::vec4(0, 0, extent));
    }
}

TEST(ScreenLayout, TheSafeAreaHoldsTheWorkingBoxInsideTheScreen) {
    const struct {
        const char* what;
        glm::vec2 pixels;
        Insets safe;
    } cases[] = {
        {"notch and home bar", {780, 1688}, {94, 0, 68, 0}},
        {"side notch in landscape", {1688, 780}, {0, 94, 42, 94}},
        {"inset only on one side", {768, 1280}, {0, 0, 0, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Insets are in pixels and shrink the scale. In the last case 100 of 768 pixels are lost,
        // so 768 units must fit into 668 pixels and the scale is about 0.87.
        const float scale = ScreenLayout::Scale(c.pixels, c.safe);
        const glm::vec4 box = ScreenLayout::SafeBox(c.pixels, c.safe);
        const glm::vec2 extent = ScreenLayout::Extent(c.pixels, c.safe);
        EXPECT_GE(box.z, kBox.x - 0.01f);
        EXPECT_GE(box.w, kBox.y - 0.01f);
        EXPECT_NEAR(box.x * scale, c.safe.left, 0.01f);
        EXPECT_NEAR(box.y * scale, c.safe.top, 0.01f);
        // What remains of the canvas after the box's start and size is the far margin; scaled to
        // pixels, it must match the inset.
        EXPECT_NEAR((extent.x - box.x - box.z) * scale, c.safe.right, 0.01f);
        EXPECT_NEAR((extent.y - box.y - box.w) * scale, c.safe.bottom, 0.01f);
    }
}

TEST(ScreenLayout, DegenerateScreensAndInsetsStillGiveAFiniteLayout) {
    // In the last case the top and bottom insets add up to 160 pixels on a screen only 100 high,
    // so the safe height would be negative.
    const std::pair<glm::vec2, Insets> cases[] = {
        {{0, 0}, {}}, {{-5, 100}, {}}, {{1, 1}, {}}, {{100, 100}, {80, 0, 80, 0}}};
    for (const auto& [pixels, safe] : cases) {
        const float scale = ScreenLayout::Scale(pixels, safe);
        // Zero must not come out either, since turning pixels into units divides by the scale.
        EXPECT_GT(scale, 0.0f);
        EXPECT_TRUE(std::isfinite(ScreenLayout::Extent(pixels, safe).x));
        EXPECT_TRUE(std::isfinite(ScreenLayout::SafeBox(pixels, safe).w));
    }
}

// Sets the shared screen and puts the headless one back afterwards.
class ScreenLayoutOnScreen : public testing::Test {
protected:
    void TearDown() override {
        engine::Screen::Set(768, 1280, 160.0f);
        engine::Screen::SetSafeArea({});
    }
};

TEST_F(ScreenLayoutOnScreen, PointsMapBetweenPixelsFromTheBottomAndUnitsFromTheTop) {
    engine::Screen::Set(1536, 2048, 320.0f);  // scale 1.6
    EXPECT_EQ(ScreenLayout::ToCanvas({0, 2048}), glm::vec2(0, 0));
    EXPECT_EQ(ScreenLayout::ToCanvas({1536, 0}), glm::vec2(960, 1280));
    // The centre maps to the centre: 480 * 1.6 is 768, and 2048 - 640 * 1.6 is 1024.
    EXPECT_EQ(ScreenLayout::ToPixels({480, 640}), glm::vec2(768, 1024));
    engine::Screen::SetSafeArea({-4, 0, 0, 0});
    EXPECT_FLOAT_EQ(engine::Screen::safeArea().top, 0.0f);  // negative insets count as none
}

TEST(ScreenLayout, TallerScreensSeeAsWideAndMoreAboveAndBelow) {
    const float designed = kBox.x / kBox.y;
    // Half the width seen at distance 1: the tangent of half the vertical angle is half the
    // height, and the aspect turns that into width.
    const auto halfWidth = [](float fov, float aspect) {
        return std::tan(glm::radians(fov) * 0.5f) * aspect;
    };
    EXPECT_FLOAT_EQ(ScreenLayout::VerticalFieldOfView(45.0f, designed), 45.0f);
    // Wider screens keep the lens and see more at the sides.
    EXPECT_FLOAT_EQ(ScreenLayout::VerticalFieldOfView(45.0f, 0.75f), 45.0f);
    EXPECT_FLOAT_EQ(ScreenLayout::VerticalFieldOfView(45.0f, 2.0f), 45.0f);
    for (const float aspect : {9.0f / 19.5f, 9.0f / 22.0f}) {
        const float fov = ScreenLayout::VerticalFieldOfView(45.0f, aspect);
        EXPECT_GT(fov, 45.0f);
        // At 45 degrees and 3:5 the half width is about 0.414 * 0.6 = 0.249. A 9:22 screen needs a
        // vertical angle of about 62.6 degrees to see as much.
        EXPECT_NEAR(halfWidth(fov, aspect), halfWidth(45.0f, designed), 1e-4f);
    }
}

TEST(ScreenLayout, DefaultWindowIsPortraitAndFitsTheMonitor) {
    // A monitor size of zero gives this fixed 3:5 window.
    EXPECT_EQ(ScreenLayout::DefaultWindowSize(0, 0), glm::ivec2(450, 750));
    const glm::ivec2 hd = ScreenLayout::DefaultWindowSize(1920, 1080);
    EXPECT_EQ(hd.y, 864);  // 80% of the height
    EXPECT_NEAR(static_cast<float>(hd.x) / hd.y, 0.6f, 0.01f);
    // A narrow monitor limits the width instead.
    const glm::ivec2 narrow = ScreenLayout::DefaultWindowSize(600, 2000);
    // The limit is 90% of the width of 600. At 3:5 that makes the height about 900, well below 80%
    // of 2000.
    EXPECT_LE(narrow.x, 540);
    EXPECT_NEAR(static_cast<float>(narrow.x) / narrow.y, 0.6f, 0.01f);
}

}  // namespace
