/*
 * Keeps the running games as a chain: each new state remembers the one before it, takes over as
 * running together with its framework state, and hands both back on destruction.
 */
#include "state/GameState.h"

namespace {

// The running game's state; null while no game runs.
GameState* running = nullptr;

}  // namespace

GameState::GameState() {
    Default().Clear();
    _before = running;
    running = this;
    _frameworkBefore = FrameworkState::Use(&framework);
}

GameState::GameState(ProcessDefault) {}

GameState::~GameState() {
    // Also stops the process default here at exit, since it is never made the running state.
    if (running != this) {
        return;
    }
    Clear();
    running = _before;
    FrameworkState::Use(_frameworkBefore);
}

void GameState::Clear() {
    framework.Clear();
    progress = {};
    settings = {};
    saves = {};
    notices = {};
    guard = {};
    gallery = {};
    rating = {};
    shell = {};
    builder = {};
    extensions = {};
    if (this == &Default()) {
        FrameworkState::Default().Clear();
    }
}

GameState& GameState::Current() {
    return running != nullptr ? *running : Default();
}

GameState& GameState::Default() {
    static GameState state{ProcessDefault{}};
    return state;
}
