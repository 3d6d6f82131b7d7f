// The game clock as components see it: frame time, fixed step, time scale, read from the
// current engine state. The loop (GameLoop) advances it; inside a fixed step deltaTime is
// the step.
#pragma once

namespace engine {

class Time {
public:
    // Scaled time of the current frame, or the fixed step while fixed updates run.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float timeScale();
    // Negative scales are treated as 0: the game pauses, it never runs backwards.
    static void SetTimeScale(float scale);
    // Scaled seconds since the loop started.
    static float time();
    static float unscaledTime();
    static long frameCount();
    static bool inFixedTimeStep();
};

}  // namespace engine
