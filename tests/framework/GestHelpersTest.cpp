/*
 * Feeds made-up touches into the engine's input state one frame at a time and checks what the
 * gesture queries make of them. The queries read only the current frame's first touch, so each
 * test applies a frame and then asks; a gesture is played as a series of frames. The swipe
 * tolerance is static and shared by the tests, and is therefore set before each one. The last test
 * covers the direction helpers, which need no input at all.
 */
#include "framework/helpers/GestHelpers.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EventLog.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "framework/helpers/DisplayHelper.h"
#include "framework/helpers/MoveDirectionHelpers.h"

namespace {

using engine::Touch;
using engine::TouchPhase;

// Feeds one frame of touches to a fresh run's input state, as a backend would.
class GestHelpersTest : public ::testing::Test {
protected:
    // 20 is also the value that Init is expected to leave when it cannot use the screen's density.
    void SetUp() override { GestHelpers::SwipeTolerance() = 20.0f; }

    static Touch Finger(int id, TouchPhase phase, glm::vec2 position, glm::vec2 delta = {0, 0}) {
        Touch touch;
        touch.fingerId = id;
        touch.phase = phase;
        touch.position = position;
        touch.deltaPosition = delta;
        return touch;
    }
    // Each call stands for a whole new frame: a finger left out of the list is no longer touching,
    // so Frame({}) means no touch at all.
    static void Frame(std::vector<Touch> touches) {
        engine::InputFrame frame;
        frame.touches = std::move(touches);
        engine::Input::Apply(frame);
    }

    enginetest::World world;
};

TEST_F(GestHelpersTest, SwipeToleranceFollowsThePlausibleDensitiesOnly) {
    struct Case {
        float dpi;
        float expected;
    };
    // From 10 to 1500 dpi, both ends included, the tolerance is the density times 0.31496: 320
    // gives 100.7872. Densities outside that range leave 20. So must NaN, which fails every
    // comparison and would slip through a check written only as too low or too high.
    const std::vector<Case> cases = {
        {0.0f, 20.0f},       {2000.0f, 20.0f},
        {9.99f, 20.0f},      {1500.5f, 20.0f},
        {320.0f, 100.7872f}, {10.0f, 3.1496f},
        {1500.0f, 472.44f},  {std::numeric_limits<float>::quiet_NaN(), 20.0f},
    };
    for (const Case& c : cases) {
        // Set again for each case, so that a refused density is not judged by the result of the
        // case before it.
        GestHelpers::SwipeTolerance() = 20.0f;
        engine::Screen::Set(768, 1280, c.dpi);
        GestHelpers::Init();
        EXPECT_NEAR(GestHelpers::SwipeTolerance(), c.expected, 1e-3f) << "dpi " << c.dpi;
    }
}

TEST_F(GestHelpersTest, MainDirectionOfAMovement) {
    struct Case {
        glm::vec2 delta;
        MoveDirection expected;
    };
    // The longer axis wins and its sign picks the side, so {-40, 39} is Left and {25, -26} is
    // Down. No movement counts as a tie with x not negative, hence Right. The last case is so
    // small that squaring it in floats would give 0 for both axes and turn Up into Right.
    const std::vector<Case> cases = {
        {{3, -3}, MoveDirection::Right},  // a tie is horizontal
        {{-3, 3}, MoveDirection::Left},        {{-2, 5}, MoveDirection::Up},
        {{0, -0.5f}, MoveDirection::Down},     {{0, 0}, MoveDirection::Right},
        {{-40, 39}, MoveDirection::Left},      {{25, -26}, MoveDirection::Down},
        {{1e-30f, 2e-30f}, MoveDirection::Up},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GestHelpers::GetMoveDirection(c.delta), c.expected)
            << c.delta.x << ", " << c.delta.y;
    }
}

TEST_F(GestHelpersTest, MoveReportsDeltaAndDirectionOfTheFirstFingerOnly) {
    // The second finger moves further and to the right; if it were read or added in, the direction
    // would not be Up.
    Frame({Finger(7, TouchPhase::Moved, {300, 400}, {-12, 30}),
           Finger(8, TouchPhase::Moved, {500, 600}, {50, 0})});
    const auto move = GestHelpers::GetMove();
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->FingerId, 7);
    EXPECT_EQ(move->Position, glm::vec2(300, 400));
    EXPECT_EQ(move->DeltaPosition, glm::vec2(-12, 30));
    EXPECT_EQ(move->MoveDirection, MoveDirection::Up);

    // The second variant reports the same movement but leaves the direction Idle, so a caller that
    // needs one must work it out from the delta.
    const auto move2 = GestHelpers::GetMove2();
    ASSERT_TRUE(move2.has_value());
    EXPECT_EQ(move2->DeltaPosition, glm::vec2(-12, 30));
    EXPECT_EQ(move2->MoveDirection, MoveDirection::Idle);
}

TEST_F(GestHelpersTest, MoveAndSwipeOnlyWhileTheFingerMoves) {
    // Each touch carries a delta of 10, so it is the phase alone that makes these queries give
    // nothing.
    for (TouchPhase phase :
         {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Ended, TouchPhase::Canceled}) {
        Frame({Finger(1, phase, {300, 400}, {10, 0})});
        EXPECT_FALSE(GestHelpers::GetMove().has_value());
        EXPECT_FALSE(GestHelpers::GetSwipe().has_value());
        EXPECT_FALSE(GestHelpers::GetMove2().has_value());
        EXPECT_FALSE(GestHelpers::GetSwipe2().has_value());
    }
    Frame({});
    EXPECT_FALSE(GestHelpers::GetSwipe().has_value());
}

TEST_F(GestHelpersTest, SwipeReportsEveryMoveOfAGesture) {
    Frame({Finger(1, TouchPhase::Moved, {300, 400}, {25, 2})});
    ASSERT_TRUE(GestHelpers::GetSwipe().has_value());
    // The same finger moves on without being lifted, and a second swipe is reported: there is no
    // limit of one per gesture. This move is exactly as long as the tolerance of 20, which is
    // still enough.
    Frame({Finger(1, TouchPhase::Moved, {300, 380}, {0, -20})});
    const auto again = GestHelpers::GetSwipe();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->MoveDirection, MoveDirection::Down);
    Frame({Finger(1, TouchPhase::Ended, {300, 380})});
    EXPECT_FALSE(GestHelpers::GetSwipe().has_value());
    // A new finger after the lift starts afresh; nothing of the earlier Down gesture is carried
    // over.
    Frame({Finger(2, TouchPhase::Moved, {100, 100}, {-30, 0})});
    const auto next = GestHelpers::GetSwipe();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->MoveDirection, MoveDirection::Left);
}

TEST_F(GestHelpersTest, HoverWhileTheFingerRestsOrMoves) {
    Frame({Finger(3, TouchPhase::Began, {120, 240})});
    EXPECT_FALSE(GestHelpers::GetHover().has_value());
    for (TouchPhase phase : {TouchPhase::Stationary, TouchPhase::Moved}) {
        // The touch has a delta of {4, 4}, yet hover reports zero: it tells where the finger is,
        // not how it moves.
        Frame({Finger(3, phase, {120, 240}, {4, 4})});
        const auto hover = GestHelpers::GetHover();
        ASSERT_TRUE(hover.has_value());
        EXPECT_EQ(hover->FingerId, 3);
        EXPECT_EQ(hover->Position, glm::vec2(120, 240));
        EXPECT_EQ(hover->DeltaPosition, glm::vec2(0, 0));
    }
    Frame({Finger(3, TouchPhase::Stationary, {0, 0})});
    EXPECT_FALSE(GestHelpers::GetHover().has_value()) << "the very corner counts as no touch";
}

TEST_F(GestHelpersTest, TapOnlyInTheFrameTheFingerIsLifted) {
    Frame({Finger(4, TouchPhase::Began, {50, 60})});
    EXPECT_FALSE(GestHelpers::GetTap().has_value());
    Frame({Finger(4, TouchPhase::Stationary, {50, 60})});
    EXPECT_FALSE(GestHelpers::GetTap().has_value());
    // The finger is lifted a little away from where it went down; the tap takes the place of the
    // lift, {52, 61}, not {50, 60}.
    Frame({Finger(4, TouchPhase::Ended, {52, 61})});
    const auto tap = GestHelpers::GetTap();
    ASSERT_TRUE(tap.has_value());
    EXPECT_EQ(tap->FingerId, 4);
    EXPECT_EQ(tap->Position, glm::vec2(52, 61));
    // A touch the system cancels also ends, but it must not act as a tap.
    Frame({Finger(4, TouchPhase::Canceled, {52, 61})});
    EXPECT_FALSE(GestHelpers::GetTap().has_value());
    Frame({});
    EXPECT_FALSE(GestHelpers::GetTap().has_value());
}

TEST_F(GestHelpersTest, TouchEndedWithoutTouchOrWhenLiftedOrCancelled) {
    Frame({});
    // No finger at all counts as ended, so code waiting for the end of a touch is not stuck if it
    // missed the lifting frame.
    EXPECT_TRUE(GestHelpers::TouchEnded());
    const std::vector<std::pair<TouchPhase, bool>> cases = {
        {TouchPhase::Began, false}, {TouchPhase::Moved, false},   {TouchPhase::Stationary, false},
        {TouchPhase::Ended, true},  {TouchPhase::Canceled, true},
    };
    for (const auto& [phase, ended] : cases) {
        Frame({Finger(1, phase, {10, 10})});
        EXPECT_EQ(GestHelpers::TouchEnded(), ended) << static_cast<int>(phase);
    }
}

TEST_F(GestHelpersTest, BeganGivesThePositionOnlyInTheFirstFrame) {
    Frame({Finger(1, TouchPhase::Began, {210, 330})});
    EXPECT_EQ(GestHelpers::GetBegan(), glm::vec2(210, 330));
    Frame({Finger(1, TouchPhase::Moved, {220, 330}, {10, 0})});
    // The zero vector stands for no new touch, so a touch that begins exactly in the corner cannot
    // be told from none.
    EXPECT_EQ(GestHelpers::GetBegan(), glm::vec2(0, 0));
    Frame({});
    EXPECT_EQ(GestHelpers::GetBegan(), glm::vec2(0, 0));
}

TEST_F(GestHelpersTest, LogicScreenCoordinatesConvertThePositionNotTheDelta) {
    engine::Screen::Set(1080, 1920, 320.0f);
    DisplayHelper::UpdateScreenSacle();
    // The scale is 1080 / 768 = 1.40625. The position becomes x = 140.625 / 1.40625 = 100 and y =
    // (1920 - 1920) / 1.40625 = 0.
    Frame({Finger(1, TouchPhase::Moved, {140.625f, 1920.0f}, {14.0625f, -28.125f})});
    const auto move = GestHelpers::GetMove(true);
    ASSERT_TRUE(move.has_value());
    EXPECT_FLOAT_EQ(move->Position.x, 100.0f);
    EXPECT_FLOAT_EQ(move->Position.y, 0.0f);
    // The delta stays in screen pixels with y pointing up; converted it would have been 10 units
    // across. A caller that mixes it with the converted position has to scale and flip it first.
    EXPECT_EQ(move->DeltaPosition, glm::vec2(14.0625f, -28.125f));
    const auto hover = GestHelpers::GetHover(true);
    ASSERT_TRUE(hover.has_value());
    EXPECT_FLOAT_EQ(hover->Position.x, 100.0f);
    EXPECT_FLOAT_EQ(hover->Position.y, 0.0f);
    EXPECT_EQ(GestHelpers::GetHover(false)->Position, glm::vec2(140.625f, 1920.0f));
}

// Each pair is checked both ways, so inverting twice gives back the start. Vectors have y pointing
// up, as touch positions do, and Idle is its own inverse with no length.
TEST(MoveDirectionHelpersTest, InverseAndVectorOfEachDirection) {
    struct Case {
        MoveDirection direction, inversed;
        glm::vec2 vector;
    };
    const std::vector<Case> cases = {
        {MoveDirection::Idle, MoveDirection::Idle, {0, 0}},
        {MoveDirection::Right, MoveDirection::Left, {1, 0}},
        {MoveDirection::Left, MoveDirection::Right, {-1, 0}},
        {MoveDirection::Up, MoveDirection::Down, {0, 1}},
        {MoveDirection::Down, MoveDirection::Up, {0, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoveDirectionHelpers::GetInversed(c.direction), c.inversed);
        EXPECT_EQ(MoveDirectionHelpers::GetInversed(c.inversed), c.direction);
        EXPECT_EQ(MoveDirectionHelpers::VectorDirection(c.direction), c.vector);
    }
    // A value outside the five directions does not behave quite like Idle: its vector is zero too,
    // but its inverse is Up.
    const auto unknown = static_cast<MoveDirection>(9);
    EXPECT_EQ(MoveDirectionHelpers::GetInversed(unknown), MoveDirection::Up);
    EXPECT_EQ(MoveDirectionHelpers::VectorDirection(unknown), glm::vec2(0, 0));
}

}  // namespace
