/*
 * Checks how frame time is turned into fixed steps and reported times. StepCounter counts its
 * fixed and frame updates inside a test world, and the tests feed frames of chosen length and
 * compare the counts. Time left over from one frame carries into the next, so the totals depend on
 * the sum of the frames.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "EventLog.h"
#include "engine/core/Time.h"

using namespace enginetest;

namespace {

class StepCounter : public engine::Component {
public:
    int steps = 0;
    int frames = 0;
    float fixedDelta = 0.0f;
    std::vector<int> stepsPerFrame;
    void FixedUpdate() override {
        // Fixed steps run before Update in a frame, so Update can take the difference as that
        // frame's share.
        ++steps;
        fixedDelta = engine::Time::deltaTime();
    }
    void Update() override {
        ++frames;
        stepsPerFrame.push_back(steps - _stepsAtLastFrame);
        _stepsAtLastFrame = steps;
    }

private:
    int _stepsAtLastFrame = 0;
};

}  // namespace

struct ClockCase {
    double frameTime;
    int frames;
    float timeScale;
    int expectedSteps;
};

class ClockSteps : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockSteps, RunsTheFixedStepsOwed) {
    const ClockCase c = GetParam();
    World world;
    // Set after the World is made, because a new engine starts with a time scale of 1.
    engine::Time::SetTimeScale(c.timeScale);
    auto& counter = world.scene().CreateObject("c").AddComponent<StepCounter>();
    for (int i = 0; i < c.frames; ++i) {
        world.Frame(c.frameTime);
    }
    EXPECT_EQ(counter.frames, c.frames);
    EXPECT_EQ(counter.steps, c.expectedSteps);
    // Without a step fixedDelta keeps its initial zero.
    if (c.expectedSteps > 0) {
        EXPECT_FLOAT_EQ(counter.fixedDelta, 0.02f);
    }
}

// Steps are scaled time divided by 0.02: 20 * 0.05 * 0.5 = 0.5 s gives 25. The cap leaves 0.333 s
// of the 5 s frame, hence 16.
INSTANTIATE_TEST_SUITE_P(FrameTimes, ClockSteps,
                         ::testing::Values(ClockCase{0.016, 5, 1.0f, 4},     // 0.080 s
                                           ClockCase{0.016, 100, 1.0f, 80},  // 1.600 s
                                           ClockCase{0.05, 2, 1.0f, 5},      // 0.100 s
                                           ClockCase{0.05, 20, 1.0f, 50},    // 1.000 s
                                           ClockCase{0.05, 20, 0.5f, 25},
                                           ClockCase{0.05, 20, 0.0f, 0},
                                           ClockCase{5.0, 1, 1.0f, 16}));  // capped at 1/3 s

TEST(Clock, StepsAreSpreadOverTheFramesThatOweThem) {
    // At 0.016 the first frame owes nothing; the second reaches 0.032, runs one step and keeps
    // 0.012.
    const std::vector<std::pair<double, std::vector<int>>> cases{
        {0.016, {0, 1, 1, 1, 1, 0, 1, 1, 1, 1}},
        {0.05, {2, 3, 2, 3, 2, 3}},
    };
    for (const auto& [frameTime, expected] : cases) {
        World world;
        auto& counter = world.scene().CreateObject("c").AddComponent<StepCounter>();
        for (size_t i = 0; i < expected.size(); ++i) {
            world.Frame(frameTime);
        }
        EXPECT_EQ(counter.stepsPerFrame, expected) << frameTime;
    }
}

TEST(Clock, ReportsScaledAndUnscaledFrameTime) {
    World world;
    engine::Time::SetTimeScale(0.5f);
    world.Frame(0.04);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.04f);
    EXPECT_NEAR(engine::Time::time(), 0.02f, 1e-6);
    // A negative scale is clamped to zero.
    engine::Time::SetTimeScale(-3.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST(Clock, BadFrameTimesRunNothing) {
    World world;
    auto& counter = world.scene().CreateObject("c").AddComponent<StepCounter>();
    world.Frame(-1.0);
    world.Frame(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(counter.steps, 0);
    // Update still runs in both frames, though no time passes.
    EXPECT_EQ(counter.frames, 2);
}
