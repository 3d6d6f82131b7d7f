/*
 * Covers the easing curves as plain functions first, then the EaseAnimations object that runs them
 * over time. A curve takes elapsed time, start value, change and duration; the animation is given
 * a start and an end value instead. Play resets it to the start, each Tick adds time and refreshes
 * Value, and reaching the duration or calling Stop puts Value on the end and normally fires the
 * end callback once. The fixture counts those callbacks in arrivals.
 */
#include "framework/animations/EaseAnimations.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using Type = EaseAnimationTypes;

// Arguments in the order the curves take them: t elapsed, b start value, c change (not the end
// value), d duration.
struct CurveCase {
    Type type;
    float t, b, c, d;
    float expected;
};

// Values worked out by hand from the curve definitions.
TEST(EaseAnimationsMathTest, CurvesMatchHandComputedValues) {
    // Worked example for EaseOutQuad at 1 of 4, from 2 by 8: the remaining part is 0.75, so 2 + 8
    // * (1 - 0.75 * 0.75) = 5.5. The four EaseOutBounce rows land in its four separate arcs, so a
    // wrong constant in one arc shows up. The EaseOut rows sit before, at and after the middle,
    // where that curve changes from speeding up to slowing down.
    const std::vector<CurveCase> cases = {
        {Type::Nothing, 0.5f, 3, 7, 1, 3.0f},
        {Type::EaseNo, 0.5f, 0, 10, 2, 2.5f},
        {Type::EaseNo, 1.5f, 4, -4, 2, 1.0f},
        {Type::EaseOutQuad, 0.5f, 0, 1, 1, 0.75f},
        {Type::EaseOutQuad, 1.0f, 2, 8, 4, 5.5f},
        {Type::EaseOutBounce, 0.2f, 0, 1, 1, 0.3025f},
        {Type::EaseOutBounce, 0.5f, 0, 1, 1, 0.765625f},
        {Type::EaseOutBounce, 0.8f, 0, 1, 1, 0.94f},
        {Type::EaseOutBounce, 0.95f, 0, 1, 1, 0.98453125f},
        {Type::EaseOutElastic, 0.5f, 0, 1, 1, 1.015625f},
        {Type::EaseOut, 0.5f, 0, 1, 2, 0.125f},
        {Type::EaseOut, 1.0f, 0, 1, 2, 0.5f},
        {Type::EaseOut, 1.5f, 0, 1, 2, 0.875f},
        {Type::EaseOutBack, 0.5f, 0, 1, 1, 1.0876975f},
        {Type::EaseOutBack, 0.6f, 0, 1, 1, 1.0993517f},
    };
    for (const CurveCase& k : cases) {
        auto curve = EaseAnimationsMath::GetAnimationFunction(k.type);
        EXPECT_NEAR(curve(k.t, k.b, k.c, k.d), k.expected, 1e-5f)
            << "type " << static_cast<int>(k.type) << " at t=" << k.t;
    }
}

TEST(EaseAnimationsMathTest, EveryMovingCurveStartsAtBAndEndsAtBPlusC) {
    // Nothing is left out of this list because it holds b rather than moving.
    const std::vector<Type> types = {Type::EaseNo,         Type::EaseOutQuad, Type::EaseOutBounce,
                                     Type::EaseOutElastic, Type::EaseOut,     Type::EaseOutBack};
    for (Type type : types) {
        auto curve = EaseAnimationsMath::GetAnimationFunction(type);
        EXPECT_NEAR(curve(0.0f, 2.0f, 5.0f, 1.5f), 2.0f, 1e-5f) << static_cast<int>(type);
        // At t = d the result is b + c = 2 + 5 = 7.
        EXPECT_NEAR(curve(1.5f, 2.0f, 5.0f, 1.5f), 7.0f, 1e-5f) << static_cast<int>(type);
    }
}

TEST(EaseAnimationsMathTest, UnknownCodeSelectsLinear) {
    // 42 is not among the curve codes used here. Linear gives 10 * 1 / 4 = 2.5, where EaseOutQuad
    // would give 4.375, so the fallback is told apart from the other curves.
    auto curve = EaseAnimationsMath::GetAnimationFunction(static_cast<Type>(42));
    EXPECT_FLOAT_EQ(curve(1.0f, 0.0f, 10.0f, 4.0f), 2.5f);
}

// Counts arrivals of the animation it is attached to.
class EaseAnimationsTest : public ::testing::Test {
protected:
    // The callback captures the fixture, not the local anim, so it stays valid when the animation
    // is returned by value.
    EaseAnimations Make(Type type, float start, float end, float time) {
        EaseAnimations anim(type, start, end, time);
        anim.SetOnEndFunction([this] { ++arrivals; });
        return anim;
    }
    int arrivals = 0;
};

TEST_F(EaseAnimationsTest, LinearRunArrivesOnceOnTheFourthTick) {
    EaseAnimations anim = Make(Type::EaseNo, 0, 10, 2);
    anim.Play();
    const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f};
    for (int i = 0; i < 4; ++i) {
        // Checked before the tick, so an arrival one tick early is caught on the following pass.
        EXPECT_EQ(arrivals, 0) << "tick " << i;
        anim.Tick(0.5f);
        EXPECT_FLOAT_EQ(anim.Value, expected[i]);
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(anim.IsStarted());
    // A tick after arrival must neither move Value nor call back again.
    anim.Tick(0.5f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FLOAT_EQ(anim.Value, 10.0f);
}

TEST_F(EaseAnimationsTest, OvershootingTickEndsExactlyOnTheEndValue) {
    EaseAnimations anim = Make(Type::EaseOutBack, 0, 1, 1);
    anim.Play();
    anim.Tick(0.6f);
    EXPECT_GT(anim.Value, 1.05f);  // the back curve swings past its end first
    // Elapsed time would be 1.3 of 1. Value must be set to the end itself, not to the curve
    // evaluated past its duration, hence the exact comparison below.
    anim.Tick(0.7f);
    EXPECT_EQ(anim.Value, 1.0f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(EaseAnimationsTest, NothingHoldsTheStartThenJumpsToTheEnd) {
    EaseAnimations anim = Make(Type::Nothing, 3, 9, 1);
    anim.Play();
    anim.Tick(0.5f);
    EXPECT_FLOAT_EQ(anim.Value, 3.0f);
    // The curve itself would still answer 3 here; the jump to 9 comes from arriving.
    anim.Tick(0.5f);
    EXPECT_FLOAT_EQ(anim.Value, 9.0f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(EaseAnimationsTest, StopJumpsToTheEndWithOrWithoutCallback) {
    EaseAnimations anim = Make(Type::EaseNo, 0, 10, 2);
    anim.Play();
    anim.Tick(0.5f);
    // False suppresses the callback but Value still goes to the end. The default argument, used
    // further down, calls back.
    anim.Stop(false);
    EXPECT_FLOAT_EQ(anim.Value, 10.0f);
    EXPECT_FALSE(anim.IsStarted());
    EXPECT_EQ(arrivals, 0);
    anim.Play();
    anim.Stop();
    EXPECT_EQ(arrivals, 1);
}

TEST_F(EaseAnimationsTest, DoesNothingUntilPlayedAndPlayRestartsFromTheStart) {
    EaseAnimations anim = Make(Type::EaseNo, 4, 8, 1);
    anim.Tick(0.5f);
    // Value already holds the start before the first Play.
    EXPECT_FLOAT_EQ(anim.Value, 4.0f);
    anim.Play();
    anim.Tick(0.5f);
    EXPECT_FLOAT_EQ(anim.Value, 6.0f);
    anim.Play();
    EXPECT_FLOAT_EQ(anim.Value, 4.0f);
    // Counted from the second Play: 4 + 4 * 0.25 = 5. Had the earlier half second been kept, the
    // result would be 7.
    anim.Tick(0.25f);
    EXPECT_FLOAT_EQ(anim.Value, 5.0f);
}

TEST_F(EaseAnimationsTest, SetAnimationDataStopsWithoutCallback) {
    EaseAnimations anim = Make(Type::EaseNo, 0, 10, 2);
    anim.Play();
    anim.Tick(0.5f);
    // New data takes effect at once: Value moves to the new start, 20, and the old run ends
    // without an arrival.
    anim.SetAnimationData(20, 30, 1);
    EXPECT_FALSE(anim.IsStarted());
    EXPECT_FLOAT_EQ(anim.Value, 20.0f);
    EXPECT_EQ(arrivals, 0);
    anim.Play();
    anim.Tick(0.5f);
    EXPECT_FLOAT_EQ(anim.Value, 25.0f);
}

TEST_F(EaseAnimationsTest, UpdateTotalTimeKeepsTheElapsedTime) {
    EaseAnimations anim = Make(Type::EaseNo, 0, 10, 2);
    anim.Play();
    anim.Tick(0.5f);
    anim.UpdateTotalTime(1.0f);
    anim.Tick(0.25f);
    // 0.5 + 0.25 seconds of the new 1 second total give 10 * 0.75 = 7.5.
    EXPECT_FLOAT_EQ(anim.Value, 7.5f);
    anim.Tick(0.25f);
    EXPECT_EQ(arrivals, 1);
    // The new duration also holds for the next run.
    anim.Play();
    anim.Tick(0.5f);
    EXPECT_FLOAT_EQ(anim.Value, 5.0f);
}

TEST_F(EaseAnimationsTest, SwitchingTheCurveAppliesToTheRunningAnimation) {
    EaseAnimations anim = Make(Type::EaseNo, 0, 1, 1);
    anim.Play();
    anim.SetAnimationType(Type::EaseOutQuad);
    anim.Tick(0.5f);
    // Linear would give 0.5 at this point.
    EXPECT_FLOAT_EQ(anim.Value, 0.75f);
}

TEST(EaseAnimationsCallbackTest, CallbackMayReplaceItselfAndReplay) {
    EaseAnimations anim(Type::EaseNo, 0, 1, 1);
    int first = 0;
    int second = 0;
    // The callback replaces the function that is being executed and restarts the animation. Tick
    // therefore has to finish its own state changes before calling back, or it would undo the
    // Play, and the running callable has to survive its replacement.
    anim.SetOnEndFunction([&] {
        ++first;
        anim.SetOnEndFunction([&] { ++second; });
        anim.Play();
    });
    anim.Play();
    anim.Tick(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(anim.IsStarted());
    EXPECT_FLOAT_EQ(anim.Value, 0.0f);
    anim.Tick(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
