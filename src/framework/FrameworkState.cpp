#include "framework/FrameworkState.h"

namespace {

// The running game's framework state; null while no game runs.
FrameworkState* running = nullptr;

}  // namespace

void FrameworkState::Clear() {
    display = {};
    gestures = {};
    files = {};
    texts = {};
}

FrameworkState& FrameworkState::Current() {
    return running != nullptr ? *running : Default();
}

FrameworkState& FrameworkState::Default() {
    static FrameworkState state;
    return state;
}

FrameworkState* FrameworkState::Use(FrameworkState* next) {
    FrameworkState* before = running;
    running = next;
    return before;
}
