// How the game builds entries of a kind added at run time into the level scene: a step that
// makes the entry's object (null for none) where the site says, and one that fills its
// references once every entry of the level is made. The game's own kinds have theirs in the
// level builder's table.
#pragma once

#include <functional>
#include <string>

#include "level/data/LevelData.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class LevelContoller;

struct LevelKindBuild {
    // What a step builds into: the scene, the container the level's things go under and the
    // level's controller. `Find` gives the object made for an entry id, or null.
    struct Site {
        engine::Scene& scene;
        engine::GameObject& level;
        LevelContoller& controller;
        std::function<engine::GameObject*(const std::string& id)> find;
    };

    std::function<engine::GameObject*(Site&, const LevelEntry&, const std::string& name)> make;
    std::function<void(Site&, const LevelEntry&, engine::GameObject&)> link;
};
