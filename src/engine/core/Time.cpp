/*
 * Gives access to the clock in the current engine state; nothing here advances it, and the setters
 * only clamp and store.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/EngineState.h"

namespace engine {
namespace {

ClockState& Clock() {
    return EngineState::Current().clock;
}

}  // namespace

float Time::deltaTime() {
    const ClockState& c = Clock();
    // Lets the same movement code work in both kinds of update.
    return c.inFixedStep ? c.fixedDelta : c.delta;
}

float Time::unscaledDeltaTime() {
    return Clock().unscaledDelta;
}

float Time::fixedDeltaTime() {
    return Clock().fixedDelta;
}

void Time::SetFixedDeltaTime(float step) {
    // The floor keeps the step above zero, so stepping by it makes progress.
    Clock().fixedDelta = std::max(step, 0.0001f);
}

float Time::timeScale() {
    return Clock().timeScale;
}

void Time::SetTimeScale(float scale) {
    Clock().timeScale = std::max(scale, 0.0f);
}

float Time::time() {
    return static_cast<float>(Clock().time);
}

float Time::unscaledTime() {
    return static_cast<float>(Clock().unscaledTime);
}

long Time::frameCount() {
    return Clock().frameCount;
}

bool Time::inFixedTimeStep() {
    return Clock().inFixedStep;
}

}  // namespace engine
