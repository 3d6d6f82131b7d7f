// Scenes by build index, each made by a registered builder. A load request replaces the
// current scene at the end of the frame, so the frame that asked finishes in the old scene.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(int index, std::string name, Builder builder);
    static bool Has(int index) { return Builders().count(index) > 0; }
    // Asks for scene `index`; an unknown index is logged and ignored.
    static void LoadScene(int index);
    static std::optional<int> pendingScene() { return _pending; }
    static Scene* GetActiveScene() { return _active.get(); }
    // Replaces the current scene when one was asked for; true when it did.
    static bool ApplyPending();
    // Drops the current scene and every registration (end of a run, tests).
    static void Reset();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    static std::map<int, Entry>& Builders();

    static inline std::unique_ptr<Scene> _active;
    static inline std::optional<int> _pending;
};

}  // namespace engine
