#include "app/GameScenes.h"

#include "engine/core/SceneManager.h"

void GameScenes::Register() {
    using engine::Scene;
    using engine::SceneManager;
    SceneManager::Register(0, "Menu", [](Scene&) {});
    SceneManager::Register(1, "Story", [](Scene&) {});
    SceneManager::Register(2, "Level", [](Scene&) {});
    SceneManager::Register(3, "WorldMap", [](Scene&) {});
}
