// A frame's input as recordings keep it: the mouse wheel's steps go through a recording and
// reach the components for that frame alone; a frame without a turn of the wheel is written as
// before, so older recordings read the same.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Input.h"
#include "engine/core/InputFrame.h"
#include "state/FreshGame.h"

namespace {

TEST(InputFrameTest, TheWheelGoesThroughARecordingAndOnlyWhenItTurned) {
    engine::InputFrame turned;
    turned.wheel = -2.0f;
    turned.pointerPosition = {10.0f, 20.0f};
    const nlohmann::json written = turned;
    EXPECT_EQ(written.at("wheel").get<float>(), -2.0f);
    EXPECT_EQ(written.get<engine::InputFrame>(), turned);
    EXPECT_FALSE(nlohmann::json(engine::InputFrame{}).contains("wheel"));
}

TEST(InputFrameTest, TheWheelIsReadForTheFrameItTurnedIn) {
    gametest::FreshGame game;
    engine::InputFrame turned;
    turned.wheel = 1.0f;
    engine::Input::Apply(turned);
    EXPECT_EQ(engine::Input::mouseWheel(), 1.0f);
    engine::Input::Apply(engine::InputFrame{});
    EXPECT_EQ(engine::Input::mouseWheel(), 0.0f);
}

}  // namespace
