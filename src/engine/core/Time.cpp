#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

float Time::deltaTime() {
    return _inFixedStep ? _fixedDelta : _delta;
}

void Time::SetFixedDeltaTime(float step) {
    _fixedDelta = std::max(step, 0.0001f);
}

void Time::SetTimeScale(float scale) {
    _timeScale = std::max(scale, 0.0f);
}

void Time::Reset() {
    _delta = 0.0f;
    _unscaledDelta = 0.0f;
    _fixedDelta = 0.02f;
    _timeScale = 1.0f;
    _time = 0.0;
    _unscaledTime = 0.0;
    _frameCount = 0;
    _inFixedStep = false;
}

}  // namespace engine
