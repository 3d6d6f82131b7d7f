#include "engine/core/SceneManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/UiSystem.h"

namespace engine {

std::map<int, SceneManager::Entry>& SceneManager::Builders() {
    static std::map<int, Entry> builders;
    return builders;
}

void SceneManager::Register(int index, std::string name, Builder builder) {
    Builders()[index] = {std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int index) {
    if (!Has(index)) {
        Log::Error("No scene with index " + std::to_string(index));
        return;
    }
    _pending = index;
}

bool SceneManager::ApplyPending() {
    if (!_pending) {
        return false;
    }
    const int index = *_pending;
    _pending.reset();
    const Entry& entry = Builders().at(index);
    UiSystem::Reset();
    _active.reset();  // the old scene's objects get their OnDestroy first
    _active = std::make_unique<Scene>(entry.name, index);
    _active->BeginBuild();
    try {
        entry.builder(*_active);
    } catch (const std::exception& e) {
        // A half-built scene would run with references unset: it is dropped for an empty one.
        Log::Error("Scene \"" + entry.name + "\" failed to build: " + e.what());
        _active = std::make_unique<Scene>(entry.name, index);
        _active->BeginBuild();
    }
    _active->EndBuild();
    return true;
}

void SceneManager::Reset() {
    UiSystem::Reset();
    _active.reset();
    _pending.reset();
    Builders().clear();
}

}  // namespace engine
