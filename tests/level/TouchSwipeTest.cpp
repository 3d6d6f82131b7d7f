// Swipes from a touch screen through the real level scene: the hero turns in the frame whose
// touch move crosses the threshold, a second finger never changes the first finger's swipe,
// and a press on a button is that button's tap, never a swipe as well.
#include <initializer_list>
#include <string>

#include "app/autoplay/AutoplayTapper.h"
#include "engine/core/InputFrame.h"
#include "engine/core/UiButton.h"
#include "engine/platform/web/WebInput.h"
#include "framework/helpers/GestHelpers.h"
#include "level/HudLevelFixture.h"

namespace {

using D = HeroMoveDirection;
using Finger = engine::WebInput::FingerEvent;

constexpr float kTolerance = 47.0f;  // 8 mm at 150 dots per inch
constexpr long kFirst = 3;
constexpr long kSecond = 4;

// The HUD level fed by the browser's touch reading.
class TouchLevel : public HudLevelFixture {
protected:
    void SetUp() override {
        HudLevelFixture::SetUp();
        _kept = GestHelpers::SwipeTolerance();
        GestHelpers::SwipeTolerance() = kTolerance;
    }
    void TearDown() override { GestHelpers::SwipeTolerance() = _kept; }

    // The finger events between two frames, then the frame.
    void Frame(std::initializer_list<std::tuple<long, Finger, glm::vec2>> events = {}) {
        for (const auto& [finger, event, at] : events) {
            touches.OnFinger(finger, event, at);
        }
        world.Frame(0.02, touches.BuildFrame());
    }

    engine::WebInput touches;

private:
    float _kept = 0.0f;
};

// A drag to the right in even steps: the frame of the move that first takes it past the
// threshold is the frame the hero starts running; no frame before it moves him.
struct DragCase {
    const char* name;
    float step;  // pixels per touch move
    int movesPerFrame;
};

class SwipeLatencyTest : public TouchLevel, public testing::WithParamInterface<DragCase> {};

TEST_P(SwipeLatencyTest, TheHeroTurnsInTheFrameOfTheCrossingMove) {
    const DragCase c = GetParam();
    const glm::vec2 start{300.0f, 500.0f};
    Frame({{kFirst, Finger::Down, start}});
    float travelled = 0.0f;
    int frames = 0;
    while (travelled <= kTolerance) {
        ASSERT_EQ(hero().LastMoveDir(), D::Idle) << "turned before the threshold, at " << travelled;
        for (int i = 0; i < c.movesPerFrame; ++i) {
            travelled += c.step;
            touches.OnFinger(kFirst, Finger::Move, start + glm::vec2(travelled, 0.0f));
        }
        Frame();
        ++frames;
    }
    // Zero frames between the crossing move's frame and the turn: it is drawn in that frame.
    EXPECT_EQ(hero().LastMoveDir(), D::Right) << "after " << frames << " frames";
    Frame({{kFirst, Finger::Up, start + glm::vec2(travelled, 0.0f)}});
    EXPECT_GT(at().z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    TouchSwipe, SwipeLatencyTest,
    testing::Values(DragCase{"SlowDrag", 4.0f, 1}, DragCase{"OneMovePerFrame", 12.0f, 1},
                    DragCase{"SeveralMovesPerFrame", 9.0f, 3}, DragCase{"OneLongFlick", 120.0f, 1}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(TouchLevel, ASecondFingerNeverReversesNorRepeatsTheSwipe) {
    const glm::vec2 start{300.0f, 500.0f};
    Frame({{kFirst, Finger::Down, start}});
    Frame({{kFirst, Finger::Move, start + glm::vec2(80.0f, 0.0f)}});
    ASSERT_EQ(hero().LastMoveDir(), D::Right);
    // A second finger lands and drags left, far past the threshold, while the first rests.
    const glm::vec2 other{600.0f, 300.0f};
    Frame({{kSecond, Finger::Down, other}});
    for (float x = 40.0f; x <= 200.0f; x += 40.0f) {
        Frame({{kSecond, Finger::Move, other - glm::vec2(x, 0.0f)}});
        EXPECT_EQ(hero().LastMoveDir(), D::Right) << x;
    }
    // The first finger lifts; the second, still down, keeps dragging left.
    Frame({{kFirst, Finger::Up, start + glm::vec2(80.0f, 0.0f)}});
    for (float x = 240.0f; x <= 400.0f; x += 40.0f) {
        Frame({{kSecond, Finger::Move, other - glm::vec2(x, 0.0f)}});
        EXPECT_EQ(hero().LastMoveDir(), D::Right) << x;
    }
    Frame({{kSecond, Finger::Up, other - glm::vec2(400.0f, 0.0f)}});
    // A new finger on the empty screen steers again.
    Frame({{kFirst, Finger::Down, start}});
    Frame({{kFirst, Finger::Move, start - glm::vec2(80.0f, 0.0f)}});
    EXPECT_EQ(hero().LastMoveDir(), D::Left);
}

TEST_F(TouchLevel, APressOnAButtonIsItsTapAndNeverASwipe) {
    engine::UiButton* pause =
        AutoplayTapper::Find(AutoplayTapper::Shown(world.scene()), "PauseBtn");
    ASSERT_NE(pause, nullptr);
    const glm::vec2 on = AutoplayTapper::CentrePixels(*pause);
    ASSERT_TRUE(AutoplayTapper::Tappable(world.scene(), *pause));
    // Pressed on the button and dragged off it, far past the threshold: neither a swipe nor
    // a tap.
    Frame({{kFirst, Finger::Down, on}});
    for (float d = 30.0f; d <= 240.0f; d += 30.0f) {
        Frame({{kFirst, Finger::Move, on - glm::vec2(d, d)}});
    }
    Frame({{kFirst, Finger::Up, on - glm::vec2(240.0f, 240.0f)}});
    Frame();
    EXPECT_EQ(hero().MoveDirection, D::Idle) << "the drag was taken for a swipe";
    EXPECT_FALSE(controller->IsGameOnPause());
    // A tap whose finger wobbles less than the threshold pauses and moves nobody.
    Frame({{kFirst, Finger::Down, on}});
    Frame({{kFirst, Finger::Move, on + glm::vec2(kTolerance * 0.5f, 0.0f)}});
    Frame({{kFirst, Finger::Up, on + glm::vec2(kTolerance * 0.5f, 0.0f)}});
    Frame();
    EXPECT_TRUE(controller->IsGameOnPause());
    EXPECT_EQ(hero().MoveDirection, D::Idle);
}

}  // namespace
