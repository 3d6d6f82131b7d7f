// Moves one float from a start to an end value over a duration along an easing curve; the
// owner ticks it every frame, reads Value, and may be called back on arrival.
#pragma once

#include <functional>
#include <utility>

#include "framework/animations/EaseAnimationsMath.h"

class EaseAnimations {
public:
    EaseAnimations(EaseAnimationTypes animationType, float start, float end, float totalTime);

    void SetAnimationType(EaseAnimationTypes animationType);
    // Configures anew; a running animation stops without calling back.
    void SetAnimationData(float start, float end, float totalTime);
    // Changes the duration, also of the running animation; the elapsed time stays.
    void UpdateTotalTime(float totalTime);
    void SetOnEndFunction(std::function<void()> onEndFn) { _onEndFn = std::move(onEndFn); }

    // Runs from the configured start; restarts when already running.
    void Play();
    // Jumps to the end value.
    void Stop(bool withCallback = true);
    // Calls the arrival callback when one is set.
    void OnEnd();
    bool IsStarted() const { return m_started; }
    void Tick(float timeDelta);

    float Value = 0.0f;
    float StartVal = 0.0f;
    float EndVal = 0.0f;
    float DifVal = 0.0f;
    float TimeLine = 0.0f;
    float TotalTime = 0.0f;

private:
    std::function<void()> _onEndFn;
    float _start = 0.0f;
    float _end = 0.0f;
    float _startTotalTime = 0.0f;
    bool m_started = false;
    EaseAnimationsMath::Function _animation = EaseAnimationsMath::EaseNo;
};
