#include "engine/core/Engine.h"

#include "engine/core/Analytics.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::filesystem::path RootOf(const EngineSettings& s) {
    return s.dataDir.empty() ? DataFolder::DefaultRoot() : s.dataDir;
}

}  // namespace

Engine::Engine(const EngineSettings& settings)
    : _data(RootOf(settings)),
      _prefs(settings.prefsFile.empty() ? _data.PathOf("prefs.txt") : settings.prefsFile) {
    _current = this;
    Time::Reset();
    Input::Reset();
    Random::Seed(settings.seed);
    PlayerPrefs::Use(&_prefs);
    Analytics::SetFile(_data.PathOf("analytics.jsonl"));
    Application::SetPersistentDataPath(_data.root().string());
    Application::ResetQuit();
}

Engine::~Engine() {
    SceneManager::Reset();
    PlayerPrefs::Use(nullptr);
    Analytics::SetFile({});
    _current = nullptr;
}

}  // namespace engine
