// The swipe reading of a drag fed with the frames the browser's touch reading makes: every
// turn of one drag is a swipe of its own, in order, however the moves fall into frames; a
// new touch starts its swipes afresh, and a wobble below the threshold is none.
#include "framework/helpers/SwipeReading.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EventLog.h"
#include "engine/core/Input.h"
#include "engine/platform/web/WebInput.h"

namespace {

using D = MoveDirection;
using Finger = engine::WebInput::FingerEvent;

constexpr float kTolerance = 47.0f;  // 8 mm at 150 dots per inch
constexpr long kFinger = 7;

// A drag along straight legs, each `length` pixels (screen y grows upward).
struct DragCase {
    const char* name;
    std::vector<D> legs;
    float length;
    float step;  // pixels per touch move
    int movesPerFrame;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

glm::vec2 Unit(D dir) {
    switch (dir) {
        case D::Right:
            return {1.0f, 0.0f};
        case D::Left:
            return {-1.0f, 0.0f};
        case D::Up:
            return {0.0f, 1.0f};
        default:
            return {0.0f, -1.0f};
    }
}

// The browser's touch reading feeding a swipe reading, one frame at a time.
class DragReading : public testing::Test {
protected:
    // The finger events, then one frame as the browser builds it, read.
    void Frame(std::vector<std::pair<Finger, glm::vec2>> events) {
        for (const auto& [event, at] : events) {
            touches.OnFinger(kFinger, event, at);
        }
        engine::Input::Apply(touches.BuildFrame());
        if (const std::optional<SwipeLeg> leg = reading.Read(kTolerance)) {
            read.push_back(*leg);
        }
    }

    // Drags the finger from `from` along the legs; gives where it ends.
    glm::vec2 Drag(const DragCase& c, glm::vec2 from) {
        Frame({{Finger::Down, from}});
        glm::vec2 at = from;
        std::vector<std::pair<Finger, glm::vec2>> pending;
        for (const D leg : c.legs) {
            for (float done = 0.0f; done < c.length; done += c.step) {
                at += Unit(leg) * c.step;
                pending.emplace_back(Finger::Move, at);
                if (static_cast<int>(pending.size()) == c.movesPerFrame) {
                    Frame(std::exchange(pending, {}));
                }
            }
        }
        pending.emplace_back(Finger::Up, at);
        Frame(pending);
        Frame({});
        return at;
    }

    // The ways read, a swipe the same way as the one before it counted once.
    std::vector<D> Turns() const {
        std::vector<D> turns;
        for (const SwipeLeg& leg : read) {
            if (turns.empty() || turns.back() != leg.MoveDirection) {
                turns.push_back(leg.MoveDirection);
            }
        }
        return turns;
    }

    enginetest::World world;
    engine::WebInput touches;
    SwipeReading reading;
    std::vector<SwipeLeg> read;
};

class SwipeReadingTest : public DragReading, public testing::WithParamInterface<DragCase> {};

TEST_P(SwipeReadingTest, EveryTurnOfOneDragIsASwipeInOrder) {
    const DragCase& c = GetParam();
    Drag(c, {400.0f, 600.0f});
    EXPECT_EQ(Turns(), c.legs);
    ASSERT_FALSE(read.empty());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].Index, static_cast<int>(i)) << "swipe " << i;
    }
    // The next touch starts again from its first swipe.
    read.clear();
    Drag(DragCase{"again", {D::Up}, 80.0f, 10.0f, 1}, {400.0f, 600.0f});
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Index, 0);
    EXPECT_EQ(read[0].MoveDirection, D::Up);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, SwipeReadingTest,
    testing::Values(DragCase{"DownRight", {D::Down, D::Right}, 80.0f, 8.0f, 1},
                    DragCase{"DownRightTwoMovesAFrame", {D::Down, D::Right}, 80.0f, 8.0f, 2},
                    DragCase{"LeftDownRight", {D::Left, D::Down, D::Right}, 130.0f, 10.0f, 1},
                    DragCase{"LeftDownRightCoarse", {D::Left, D::Down, D::Right}, 130.0f, 13.0f, 3},
                    DragCase{"Staircase", {D::Up, D::Right, D::Up, D::Right}, 80.0f, 5.0f, 2},
                    DragCase{"Back", {D::Right, D::Left}, 100.0f, 10.0f, 1},
                    DragCase{"OneWay", {D::Left}, 300.0f, 10.0f, 2}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(DragReading, AWobbleBelowTheThresholdIsNoSwipe) {
    const glm::vec2 from{400.0f, 600.0f};
    Frame({{Finger::Down, from}});
    for (const glm::vec2 off : {glm::vec2(30, 0), glm::vec2(-15, 40), glm::vec2(45, -45)}) {
        Frame({{Finger::Move, from + off}});
    }
    Frame({{Finger::Up, from}});
    EXPECT_TRUE(read.empty());
}

}  // namespace
