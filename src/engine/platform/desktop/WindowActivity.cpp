/*
 * Turns the window's focus and minimised flags into pause messages for the scene.
 */
#include "engine/platform/desktop/WindowActivity.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

std::optional<bool> WindowActivity::Apply() {
    const bool paused = !active();
    if (paused == _paused) {
        return std::nullopt;
    }
    // Stored before the scene is told, and even when there is none.
    _paused = paused;
    if (Scene* scene = SceneManager::GetActiveScene()) {
        scene->SendApplicationPause(paused);
    }
    return paused;
}

}  // namespace engine
