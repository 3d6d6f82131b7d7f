/*
 * Swaps scenes in two steps: a load request only records an index, and ApplyPending later tears
 * down the old scene and runs the new one's builder. The builders, the request and the active
 * scene share the current engine state. An index must be registered before it can be requested.
 */
#include "engine/core/SceneManager.h"

#include <exception>

#include "engine/core/AccessibleUi.h"
#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/UiKeyFocus.h"
#include "engine/core/UiSystem.h"

namespace engine {
namespace {

SceneState& State() {
    return EngineState::Current().scenes;
}

}  // namespace

void SceneManager::Register(int index, std::string name, Builder builder) {
    State().builders[index] = {std::move(name), std::move(builder)};
}

bool SceneManager::Has(int index) {
    return State().builders.count(index) > 0;
}

void SceneManager::LoadScene(int index) {
    if (!Has(index)) {
        Log::Error("No scene with index " + std::to_string(index));
        return;
    }
    // A second request before the swap overwrites the first.
    State().pending = index;
}

std::optional<int> SceneManager::pendingScene() {
    return State().pending;
}

Scene* SceneManager::GetActiveScene() {
    return State().active.get();
}

bool SceneManager::ApplyPending() {
    SceneState& s = State();
    if (!s.pending) {
        return false;
    }
    const int index = *s.pending;
    // Cleared before teardown and building, so a LoadScene made during either waits for the next
    // call.
    s.pending.reset();
    const SceneState::Entry& entry = s.builders.at(index);
    UiSystem::Reset();
    UiKeyFocus::Reset();
    AccessibleUi::Forget();
    s.active.reset();  // the old scene's objects get their OnDestroy first
    s.active = std::make_unique<Scene>(entry.name, index);
    s.active->BeginBuild();
    try {
        entry.builder(*s.active);
    } catch (const std::exception& e) {
        // A half-built scene would run with references unset: it is dropped for an empty one.
        Log::Error("Scene \"" + entry.name + "\" failed to build: " + e.what());
        s.active = std::make_unique<Scene>(entry.name, index);
        // The replacement scene has its own batch depth, so it needs this for the EndBuild below.
        s.active->BeginBuild();
    }
    s.active->EndBuild();
    return true;
}

void SceneManager::Reset() {
    UiSystem::Reset();
    UiKeyFocus::Reset();
    AccessibleUi::Forget();
    State().active.reset();
    // Comes after the teardown, so a load requested there is dropped too.
    State().pending.reset();
    State().builders.clear();
}

}  // namespace engine
