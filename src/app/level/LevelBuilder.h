// Makes the level scene from a level's data: the controller, camera, containers, heroes'
// templates and every checkpoint, door, pick-up, enemy and decoration, with the references
// between them filled before any component wakes. Each entry is built by its kind's step: the
// game's own kinds' in LevelKindBuilds, a kind added at run time its own (LevelKindRegistration);
// a level holding a kind without one is refused.
#pragma once

#include <functional>
#include <string>

#include "app/level/LevelKindBuild.h"
#include "level/data/LevelData.h"

namespace engine {
class Scene;
}
class LevelContoller;

class LevelBuilder {
public:
    // Sizes of the contact volumes (x and z; all are 4 units high).
    static constexpr float kCheckpointSize = 2.0f;
    static constexpr float kHeroSize = 1.0f;
    static constexpr float kPickupSize = 2.5f;

    // Registers the templates the level copies: both heroes, the item picture, the wizard's
    // effect and the rolling stone.
    static void RegisterPrefabs(const LevelData& data);
    // Whether the game can build entries of `kind` (every kind the loader accepts must).
    static bool Builds(const std::string& kind);
    // The build step of a kind added at run time, until RemoveStep takes it back; throws
    // std::logic_error when the kind already has one. For LevelKindRegistration.
    static void AddStep(const std::string& kind, LevelKindBuild build);
    static void RemoveStep(const std::string& kind);
    // Builds the level into `scene`; returns its controller. Throws std::logic_error, before
    // making anything, when an entry's kind has no build step.
    static LevelContoller& Build(engine::Scene& scene, const LevelData& data);
    // A scene builder for the scene manager: the level of `data` with its interface.
    static std::function<void(engine::Scene&)> SceneBuilder(LevelData data);
    // The same for a level read by `read` when it is first built (a start that shows only
    // the menu need not read it); a failed read is logged and leaves the scene empty.
    static std::function<void(engine::Scene&)> SceneBuilder(
        std::function<LevelData::LoadResult()> read);
};
