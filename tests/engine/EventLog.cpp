/*
 * Builds a test world by making an engine on an empty folder and loading an empty scene, and
 * passes frames on to its loop; a helper counts equal log entries.
 */
#include "EventLog.h"

#include <algorithm>
#include <filesystem>

#include <unistd.h>

namespace enginetest {

World::World() {
    _dir = (std::filesystem::temp_directory_path() / ("ruva-engine-" + std::to_string(::getpid())))
               .string();
    std::filesystem::remove_all(_dir);
    _engine = std::make_unique<engine::Engine>(engine::EngineSettings{_dir, {}, 7});
    engine::SceneManager::Register(0, "Test", [](engine::Scene&) {});
    engine::SceneManager::LoadScene(0);
    engine::SceneManager::ApplyPending();
}

World::~World() {
    // Closing the engine still writes files, so the folder is removed afterwards.
    _engine.reset();
    std::filesystem::remove_all(_dir);
}

void World::Frame(double seconds, const engine::InputFrame& input) {
    _engine->loop().Frame(seconds, input);
}

long Count(const Events& log, const std::string& what) {
    return std::count(log.begin(), log.end(), what);
}

}  // namespace enginetest
