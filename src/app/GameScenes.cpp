/*
 * Every scene builder is wrapped in a reference check and handed to the scene manager under a
 * fixed index. The two public overloads differ only in where the level comes from, data in hand or
 * a function that reads it, and meet in one helper, so both starts get the same table of scenes.
 */
#include "app/GameScenes.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "app/level/LevelBuilder.h"
#include "app/scenes/MapSceneBuilder.h"
#include "app/scenes/MenuSceneBuilder.h"
#include "app/scenes/StorySceneBuilder.h"
#include "engine/core/SceneManager.h"
#include "framework/scene/RequiredRefs.h"
#include "level/data/LevelData.h"

namespace {

using SceneBuild = std::function<void(engine::Scene&)>;

// The builder followed by the one check of its scene's required references.
SceneBuild Checked(SceneBuild build) {
    // The check has to follow the build, which sets the references; a failed report becomes a
    // std::logic_error for whoever builds the scene.
    return [build = std::move(build)](engine::Scene& scene) {
        build(scene);
        if (!RequiredRefs::Report(scene)) {
            throw std::logic_error("required references are not set");
        }
    };
}

}  // namespace

namespace {

// Indices 0 to 3 are taken here and ToolModes::kEditorScene is 4, so another scene needs a number
// of its own.
void RegisterWith(SceneBuild level) {
    using engine::SceneManager;
    SceneManager::Register(0, "Menu", Checked(MenuSceneBuilder::Build));
    SceneManager::Register(1, "Story", Checked(StorySceneBuilder::Build));
    SceneManager::Register(2, "Level", Checked(std::move(level)));
    SceneManager::Register(3, "WorldMap", Checked(MapSceneBuilder::Build));
}

}  // namespace

void GameScenes::Register(const LevelData& level) {
    RegisterWith(LevelBuilder::SceneBuilder(level));
}

void GameScenes::Register(std::function<LevelData::LoadResult()> readLevel) {
    RegisterWith(LevelBuilder::SceneBuilder(std::move(readLevel)));
}
