// How the game builds entries of one level-entry kind into the level scene: a step that
// makes the entry's object (null for none) on the site the level builder hands it, and one
// that fills its references once every entry of the level is made (may be empty).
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
    // What a step builds into: the scene, the level's controller and the containers the
    // level's things go under (the controller hands them out: roads, trees, houses, task
    // points, signs, hero changers, enemies, and the level for the rest). `find` gives the
    // object made for an entry id, or null.
    struct Site {
        engine::Scene& scene;
        LevelContoller& controller;
        engine::GameObject& level;
        engine::GameObject& roads;
        engine::GameObject& trees;
        engine::GameObject& builds;
        engine::GameObject& tasks;
        engine::GameObject& signs;
        engine::GameObject& changers;
        engine::GameObject& enemies;
        std::function<engine::GameObject*(const std::string& id)> find;
    };

    std::function<engine::GameObject*(Site&, const LevelEntry&, const std::string& name)> make;
    std::function<void(Site&, const LevelEntry&, engine::GameObject&)> link;
};
