#include "engine/core/Engine.h"

namespace engine {
namespace {

std::filesystem::path RootOf(const EngineSettings& s) {
    return s.dataDir.empty() ? DataFolder::DefaultRoot() : s.dataDir;
}

}  // namespace

Engine::Engine(const EngineSettings& settings)
    : _data(RootOf(settings)),
      _prefs(settings.prefsFile.empty() ? _data.PathOf("prefs.txt") : settings.prefsFile) {
    EngineState::Default().Clear();
    _current = this;
    _state.random.generator.seed(settings.seed);
    _state.preferences.store = &_prefs;
    _state.analytics.file = _data.PathOf("analytics.jsonl");
    _state.application.dataPath = _data.root().string();
}

Engine::~Engine() {
    // The scene's objects get their OnDestroy while this run's state is still current.
    _state.Clear();
    _current = nullptr;
}

}  // namespace engine
