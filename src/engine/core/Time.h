// The game clock as components see it: frame time, fixed step, time scale. The loop
// (GameLoop) advances it; inside a fixed step deltaTime is the step.
#pragma once

namespace engine {

class Time {
public:
    // Scaled time of the current frame, or the fixed step while fixed updates run.
    static float deltaTime();
    static float unscaledDeltaTime() { return _unscaledDelta; }
    static float fixedDeltaTime() { return _fixedDelta; }
    static void SetFixedDeltaTime(float step);
    static float timeScale() { return _timeScale; }
    // Negative scales are treated as 0: the game pauses, it never runs backwards.
    static void SetTimeScale(float scale);
    // Scaled seconds since the loop started.
    static float time() { return static_cast<float>(_time); }
    static float unscaledTime() { return static_cast<float>(_unscaledTime); }
    static long frameCount() { return _frameCount; }
    static bool inFixedTimeStep() { return _inFixedStep; }
    // Back to the start state (new run, tests).
    static void Reset();

private:
    friend class GameLoop;

    static inline float _delta = 0.0f;
    static inline float _unscaledDelta = 0.0f;
    static inline float _fixedDelta = 0.02f;
    static inline float _timeScale = 1.0f;
    static inline double _time = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline long _frameCount = 0;
    static inline bool _inFixedStep = false;
};

}  // namespace engine
