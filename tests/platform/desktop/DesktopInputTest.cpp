// Window events to InputFrames: keys once per press, the mouse as pointer and first touch,
// clicks shorter than a frame kept, the gamepad merged with the keyboard.
#ifdef RUVA_HAS_DESKTOP
#include "engine/platform/desktop/DesktopInput.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace {

using engine::DesktopInput;
using engine::InputFrame;
using engine::KeyCode;
using engine::TouchPhase;
using Keys = std::vector<KeyCode>;

// The pointer position is left out on purpose of the check: a frame in which the mouse merely
// hovers counts as empty.
bool Empty(const InputFrame& f) {
    return f.pressed.empty() && f.released.empty() && !f.pointerHeld && f.touches.empty();
}

TEST(DesktopInput, KeysArePressedAndReleasedOnce) {
    DesktopInput input;
    input.OnKey(KeyCode::UpArrow, true);
    input.OnKey(KeyCode::UpArrow, true);  // a repeat while held
    InputFrame f = input.BuildFrame();
    EXPECT_EQ(f.pressed, Keys{KeyCode::UpArrow});
    EXPECT_TRUE(f.released.empty());
    // The key is still down here. BuildFrame hands out a press once, and holding adds nothing to
    // later frames.
    EXPECT_TRUE(Empty(input.BuildFrame()));
    input.OnKey(KeyCode::UpArrow, false);
    f = input.BuildFrame();
    EXPECT_TRUE(f.pressed.empty());
    EXPECT_EQ(f.released, Keys{KeyCode::UpArrow});
}

TEST(DesktopInput, KeysTheGameDoesNotReadAreIgnored) {
    DesktopInput input;
    // F5 goes through the same mapping as any key, so this covers both the lookup of an unmapped
    // key and OnKey's handling of its result.
    input.OnKey(DesktopInput::FromGlfwKey(GLFW_KEY_F5), true);
    EXPECT_TRUE(Empty(input.BuildFrame()));
}

TEST(DesktopInput, GlfwKeysMapToTheGameKeys) {
    const std::pair<int, KeyCode> cases[] = {
        {GLFW_KEY_UP, KeyCode::UpArrow},
        {GLFW_KEY_DOWN, KeyCode::DownArrow},
        {GLFW_KEY_LEFT, KeyCode::LeftArrow},
        {GLFW_KEY_RIGHT, KeyCode::RightArrow},
        {GLFW_KEY_Q, KeyCode::Q},
        {GLFW_KEY_T, KeyCode::T},
        {GLFW_KEY_I, KeyCode::I},
        {GLFW_KEY_M, KeyCode::M},
        {GLFW_KEY_SPACE, KeyCode::Space},
        {GLFW_KEY_ESCAPE, KeyCode::Escape},
        {GLFW_KEY_F11, KeyCode::F11},
    };
    for (const auto& [glfw, key] : cases) {
        EXPECT_EQ(DesktopInput::FromGlfwKey(glfw), key) << glfw;
    }
    // Pins the number behind KeyCode::Escape too. GLFW's own code for the key is 256, so GLFW
    // codes cannot be passed through unchanged.
    EXPECT_EQ(static_cast<int>(DesktopInput::FromGlfwKey(GLFW_KEY_ESCAPE)), 27);
}

TEST(DesktopInput, ADragIsATouchThatBeginsMovesStaysAndEnds) {
    DesktopInput input;
    // The position is remembered while no button is down, and the press below starts its touch
    // there.
    input.OnPointerMoved({100, 200});
    EXPECT_TRUE(input.BuildFrame().touches.empty());  // hovering is no touch

    input.OnPointerButton(true);
    InputFrame f = input.BuildFrame();
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_TRUE(f.pointerHeld);
    EXPECT_EQ(f.pointerPosition, glm::vec2(100, 200));
    EXPECT_EQ(f.touches[0].fingerId, 0);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);

    // The delta is measured from the last frame's position: (130 - 100, 180 - 200) = (30, -20).
    input.OnPointerMoved({130, 180});
    f = input.BuildFrame();
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(f.touches[0].deltaPosition, glm::vec2(30, -20));
    EXPECT_EQ(f.touches[0].position, glm::vec2(130, 180));

    // No event since the last frame: the touch is still listed, but with no movement left over
    // from before.
    f = input.BuildFrame();
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(f.touches[0].deltaPosition, glm::vec2(0));

    // Move and release fall into one frame. The touch is listed a last time as Ended and still
    // carries the final step, 150 - 130 = 20, though the pointer is no longer held.
    input.OnPointerMoved({150, 180});
    input.OnPointerButton(false);
    f = input.BuildFrame();
    EXPECT_FALSE(f.pointerHeld);
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(f.touches[0].deltaPosition, glm::vec2(20, 0));

    EXPECT_TRUE(input.BuildFrame().touches.empty());
}

TEST(DesktopInput, AClickBetweenTwoFramesIsStillSeen) {
    DesktopInput input;
    input.OnPointerMoved({10, 10});
    input.OnPointerButton(true);
    input.OnPointerButton(false);
    InputFrame f = input.BuildFrame();
    // The button is already up, but the press gets this frame to itself and the release waits for
    // the next. Reporting only the latest state would lose the click.
    EXPECT_TRUE(f.pointerHeld);
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
    f = input.BuildFrame();
    EXPECT_FALSE(f.pointerHeld);
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
}

TEST(DesktopInput, ReleaseAndPressBetweenFramesEndsTheOldTouchFirst) {
    DesktopInput input;
    input.OnPointerButton(true);
    input.BuildFrame();
    input.OnPointerButton(false);
    input.OnPointerButton(true);
    InputFrame f = input.BuildFrame();
    // The button is down again, yet this frame reports the release. The new press is put off by a
    // frame, so the old touch gets its Ended before another Began with no frame showing both.
    EXPECT_FALSE(f.pointerHeld);
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
    f = input.BuildFrame();
    EXPECT_TRUE(f.pointerHeld);
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
}

TEST(DesktopInput, GamepadStandsForArrowsAndSpaceAlongsideTheKeyboard) {
    DesktopInput input;
    DesktopInput::PadState pad;
    pad.left = true;
    pad.a = true;
    input.SetPad(pad);
    InputFrame f = input.BuildFrame();
    // The vectors are compared in order, so the arrow has to come before Space.
    EXPECT_EQ(f.pressed, (Keys{KeyCode::LeftArrow, KeyCode::Space}));

    // Held on both: letting go of one keeps the key held.
    input.OnKey(KeyCode::LeftArrow, true);
    // A default PadState has no button down. Space was held by the pad alone and is released;
    // LeftArrow is still held by the keyboard, so it is neither released nor pressed anew.
    input.SetPad({});
    f = input.BuildFrame();
    EXPECT_TRUE(f.pressed.empty());
    EXPECT_EQ(f.released, Keys{KeyCode::Space});
    input.OnKey(KeyCode::LeftArrow, false);
    // The keyboard was the last to hold the arrow, so its one release comes now.
    EXPECT_EQ(input.BuildFrame().released, Keys{KeyCode::LeftArrow});
}

}  // namespace
#endif
