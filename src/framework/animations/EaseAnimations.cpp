/*
 * Keeps the configured start, end and duration apart from the public working values, so Play can
 * restore a run whose public fields were changed. Tick computes Value from the total elapsed time
 * and hands over to Stop on arrival.
 */
#include "framework/animations/EaseAnimations.h"

EaseAnimations::EaseAnimations(EaseAnimationTypes animationType, float start, float end,
                               float totalTime) {
    SetAnimationType(animationType);
    SetAnimationData(start, end, totalTime);
}

void EaseAnimations::SetAnimationType(EaseAnimationTypes animationType) {
    _animation = EaseAnimationsMath::GetAnimationFunction(animationType);
}

void EaseAnimations::SetAnimationData(float start, float end, float totalTime) {
    _start = StartVal = Value = start;
    _end = EndVal = end;
    DifVal = end - start;
    _startTotalTime = TotalTime = totalTime;
    TimeLine = 0.0f;
    m_started = false;
}

void EaseAnimations::UpdateTotalTime(float totalTime) {
    TotalTime = _startTotalTime = totalTime;
}

void EaseAnimations::Play() {
    m_started = true;
    TimeLine = 0.0f;
    TotalTime = _startTotalTime;
    StartVal = Value = _start;
    EndVal = _end;
    DifVal = _end - _start;
}

void EaseAnimations::Stop(bool withCallback) {
    // Cleared before the callback, so a Play made inside it stays in effect.
    m_started = false;
    Value = EndVal;
    if (withCallback) {
        OnEnd();
    }
}

void EaseAnimations::OnEnd() {
    // A copy, so the callback may replace itself or restart the animation safely.
    if (auto onEnd = _onEndFn) {
        onEnd();
    }
}

void EaseAnimations::Tick(float timeDelta) {
    if (!m_started) {
        return;
    }
    TimeLine += timeDelta;
    Value = _animation(TimeLine, StartVal, DifVal, TotalTime);
    // Stop also removes any excess: going linearly from 2 to 10 over 4, two ticks of 3 give 8,
    // then 14, which becomes 10.
    if (TimeLine >= TotalTime) {
        Stop(true);
    }
}
