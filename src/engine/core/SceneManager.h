// Scenes by build index, each made by a registered builder (kept in the engine state). A
// load request replaces the current scene at the end of the frame, so the frame that asked
// finishes in the old scene.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(int index, std::string name, Builder builder);
    static bool Has(int index);
    // Asks for scene `index`; an unknown index is logged and ignored.
    static void LoadScene(int index);
    static std::optional<int> pendingScene();
    static Scene* GetActiveScene();
    // Replaces the current scene when one was asked for; true when it did.
    static bool ApplyPending();
    // Drops the current scene and every registration (end of a run, tests).
    static void Reset();
};

}  // namespace engine
