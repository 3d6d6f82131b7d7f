/*
 * Resets the engine's shared state and picks which instance callers work on.
 */
#include "engine/core/EngineState.h"

#include "engine/core/Engine.h"

namespace engine {

void EngineState::Clear() {
    scenes.active.reset();
    clock = {};
    input = {};
    screen = {};
    application = {};
    audio = {};
    analytics = {};
    preferences = {};
    gui = {};
    physicsLayers = {};
    log = {};
    prefabs = {};
    resources = {};
    dump = {};
    random = {};
    fileExchange = {};
    haptics = {};
    // Builders and any pending scene change survive the reset of the active scene above; they are
    // cleared here, along with whatever its teardown set.
    scenes = {};
}

EngineState& EngineState::Current() {
    Engine* running = Engine::Current();
    return running != nullptr ? running->state() : Default();
}

EngineState& EngineState::Default() {
    static EngineState state;
    return state;
}

}  // namespace engine
