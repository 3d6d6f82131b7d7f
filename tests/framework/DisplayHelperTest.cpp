/*
 * Checks the conversion from screen pixels, counted from the bottom left, to units of the 768 x
 * 1280 working box, counted from the top left. The scale is one static value behind a mutable
 * reference, computed from the current Screen size, so the tests set the screen first and reset
 * both afterwards.
 */
#include "framework/helpers/DisplayHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"

namespace {

class DisplayHelperTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Screen::Set(768, 1280, 160.0f);
        DisplayHelper::ScreenScale() = 0.0f;
    }
};

// The scale is the smaller of the two ratios: 1080/768 = 1.40625 beats 1920/1280 = 1.5, and
// 1024/1280 = 0.8 beats 768/768 = 1.
TEST_F(DisplayHelperTest, ScaleFitsTheWorkingBoxIntoTheScreen) {
    engine::Screen::Set(1080, 1920, 320.0f);  // the width limits
    DisplayHelper::UpdateScreenSacle();
    EXPECT_FLOAT_EQ(DisplayHelper::ScreenScale(), 1.40625f);
    engine::Screen::Set(768, 1024, 160.0f);  // the height limits
    DisplayHelper::UpdateScreenSacle();
    EXPECT_FLOAT_EQ(DisplayHelper::ScreenScale(), 0.8f);
}

TEST_F(DisplayHelperTest, ConversionsMoveTheOriginToTheTopLeft) {
    engine::Screen::Set(1080, 1920, 320.0f);
    DisplayHelper::UpdateScreenSacle();
    EXPECT_EQ(DisplayHelper::EngineToNormalCoord(glm::vec2(140.625f, 1920.0f)),
              glm::vec2(140.625f, 0.0f));
    EXPECT_EQ(DisplayHelper::EngineToNormalCoord(glm::vec3(10, 20, 5)), glm::vec3(10, 1900, 5));
    EXPECT_EQ(DisplayHelper::EngineToScreenCoord(glm::vec2(140.625f, 1920.0f)),
              glm::vec2(100.0f, 0.0f));
    // Depth is scaled too, unlike in EngineToNormalCoord: 14.0625 / 1.40625 = 10.
    const glm::vec3 point = DisplayHelper::EngineToScreenCoord(glm::vec3(281.25f, 0.0f, 14.0625f));
    EXPECT_FLOAT_EQ(point.x, 200.0f);
    EXPECT_FLOAT_EQ(point.y, 1920.0f / 1.40625f);
    EXPECT_FLOAT_EQ(point.z, 10.0f);
}

TEST_F(DisplayHelperTest, ConvertingBeforeAnyScaleWasComputedStillGivesFiniteUnits) {
    engine::Screen::Set(1536, 2560, 320.0f);
    // Zero stands for a scale not computed yet; dividing by it would give infinities.
    DisplayHelper::ScreenScale() = 0.0f;
    EXPECT_EQ(DisplayHelper::EngineToScreenCoord(glm::vec2(768, 2560)), glm::vec2(384, 0));
    EXPECT_FLOAT_EQ(DisplayHelper::ScreenScale(), 2.0f);
}

TEST_F(DisplayHelperTest, ConversionsFollowTheScreenWhenTheWindowIsResized) {
    engine::Screen::Set(768, 1280, 160.0f);
    DisplayHelper::UpdateScreenSacle();
    engine::Screen::Set(1536, 2560, 320.0f);  // resized after the scene computed its scale
    // A scale left at 1 would give 768 here instead of 768 / 2 = 384.
    EXPECT_EQ(DisplayHelper::EngineToScreenCoord(glm::vec2(768, 2560)), glm::vec2(384, 0));
}

}  // namespace
