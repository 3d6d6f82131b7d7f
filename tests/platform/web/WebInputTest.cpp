// The browser's fingers as the game sees them: the primary pointer stays with the finger that
// went down on an empty screen, whatever a second finger does.
#include "engine/platform/web/WebInput.h"

#include <gtest/gtest.h>

namespace {

using engine::InputFrame;
using engine::WebInput;
using Finger = WebInput::FingerEvent;

constexpr long kFirst = 7;
constexpr long kSecond = 9;
constexpr long kThird = 11;

struct Step {
    long finger;
    Finger event;
    glm::vec2 at;
};

// Feeds the steps between two frames and builds the frame.
InputFrame Feed(WebInput& input, std::initializer_list<Step> steps) {
    for (const Step& s : steps) {
        input.OnFinger(s.finger, s.event, s.at);
    }
    return input.BuildFrame();
}

TEST(WebInput, ASecondFingerNeitherMovesNorEndsTheFirstFingersPointer) {
    WebInput input;
    Feed(input, {{kFirst, Finger::Down, {100, 100}}});
    // The second finger lands and moves the other way while the first drags on.
    InputFrame f = Feed(input, {{kSecond, Finger::Down, {300, 300}},
                                {kSecond, Finger::Move, {300, 200}},
                                {kFirst, Finger::Move, {100, 140}}});
    EXPECT_TRUE(f.pointerHeld);
    EXPECT_EQ(f.pointerPosition, glm::vec2(100, 140));
    EXPECT_EQ(f.touches.size(), 2u);
    // The second finger lifting does not let the pointer go.
    f = Feed(input, {{kSecond, Finger::Up, {300, 200}}, {kFirst, Finger::Move, {100, 180}}});
    EXPECT_TRUE(f.pointerHeld);
    EXPECT_EQ(f.pointerPosition, glm::vec2(100, 180));
    f = Feed(input, {{kFirst, Finger::Up, {100, 190}}});
    EXPECT_FALSE(f.pointerHeld);
}

TEST(WebInput, AFingerLeftOnTheScreenAfterTheFirstLiftsIsNoPointer) {
    WebInput input;
    Feed(input, {{kFirst, Finger::Down, {100, 100}}, {kSecond, Finger::Down, {300, 300}}});
    InputFrame f = Feed(input, {{kFirst, Finger::Up, {100, 100}}});
    EXPECT_FALSE(f.pointerHeld);
    // The remaining finger drags: the game sees no press and no drag from it.
    for (float y : {260.0f, 220.0f, 120.0f}) {
        f = Feed(input, {{kSecond, Finger::Move, {300, y}}});
        EXPECT_FALSE(f.pointerHeld) << y;
        ASSERT_EQ(f.touches.size(), 1u);
    }
    Feed(input, {{kSecond, Finger::Up, {300, 120}}});
    // Once the screen is empty the next finger down is the pointer again.
    f = Feed(input, {{kThird, Finger::Down, {50, 60}}});
    EXPECT_TRUE(f.pointerHeld);
    EXPECT_EQ(f.pointerPosition, glm::vec2(50, 60));
}

TEST(WebInput, APressRightAfterALiftTakesOverOnceTheLiftIsSeen) {
    WebInput input;
    Feed(input, {{kFirst, Finger::Down, {100, 100}}});
    // Lifted and pressed again elsewhere between two frames (the browser may reuse the id).
    InputFrame f =
        Feed(input, {{kFirst, Finger::Up, {100, 100}}, {kFirst, Finger::Down, {400, 400}}});
    EXPECT_FALSE(f.pointerHeld) << "the first press must end before the next begins";
    f = Feed(input, {{kFirst, Finger::Move, {400, 450}}});
    EXPECT_TRUE(f.pointerHeld);
    EXPECT_EQ(f.pointerPosition, glm::vec2(400, 450));
}

TEST(WebInput, ARealFingerReplacesAnEmulatedMousePress) {
    WebInput input;
    input.OnMouseMoved({10, 10});
    input.OnMouseButton(true);
    EXPECT_TRUE(input.BuildFrame().pointerHeld);
    InputFrame f = Feed(input, {{kFirst, Finger::Down, {200, 200}}});
    EXPECT_FALSE(f.pointerHeld) << "the mouse press is cancelled first";
    f = Feed(input, {{kFirst, Finger::Move, {200, 260}}});
    EXPECT_TRUE(f.pointerHeld);
    EXPECT_EQ(f.pointerPosition, glm::vec2(200, 260));
}

}  // namespace
