#include "app/GameScenes.h"

#include "app/level/LevelBuilder.h"
#include "app/scenes/MapSceneBuilder.h"
#include "app/scenes/MenuSceneBuilder.h"
#include "app/scenes/StorySceneBuilder.h"
#include "engine/core/SceneManager.h"
#include "level/data/LevelData.h"
#include "tools/MazeEditor.h"

void GameScenes::Register(const LevelData& level) {
    using engine::SceneManager;
    SceneManager::Register(0, "Menu", MenuSceneBuilder::Build);
    SceneManager::Register(1, "Story", StorySceneBuilder::Build);
    SceneManager::Register(2, "Level", LevelBuilder::SceneBuilder(level));
    SceneManager::Register(3, "WorldMap", MapSceneBuilder::Build);
}

void GameScenes::RegisterEditor(const std::filesystem::path& levelFile) {
    engine::SceneManager::Register(kEditorScene, "MazeEditor", [levelFile](engine::Scene& scene) {
        MazeEditor::BuildScene(scene, levelFile);
    });
}
