// Shared rules of the level's objects: finding the level controller, telling who touched a
// trigger, the pause rule for animations, and the facing of maze directions.
#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "level/HeroMoveDirection.h"

namespace engine {
class Animator;
class Collider;
class Scene;
class Transform;
}  // namespace engine
class HeroMan;
class LevelContoller;

class LevelObjectHelpers {
public:
    // The controller on the scene object tagged "LevelController", or null.
    static LevelContoller* FindController(const engine::Scene& scene);
    // Keeps `controller` when set, otherwise searches the scene.
    static void EnsureController(LevelContoller*& controller, const engine::Scene& scene);

    // The hero whose collider this is, or null.
    static HeroMan* HeroOf(const engine::Collider& collider);
    // A hero, a running enemy that taps the ground, or a rolling stone.
    static bool PressesButtons(const engine::Collider& collider);

    static bool IsPaused(const LevelContoller* controller);
    static bool IsEnded(const LevelContoller* controller);
    // Paused or ended.
    static bool IsNotUpdating(const LevelContoller* controller);
    // The pause rule: the animator runs exactly while the level is not paused. True when
    // paused, so the caller does nothing else this time.
    static bool FreezeWhilePaused(engine::Animator* anim, const LevelContoller* controller);

    // Animator calls that tolerate an object without animations.
    static void Trigger(engine::Animator* anim, const std::string& name);
    static void SetBool(engine::Animator* anim, const std::string& name, bool value);

    // Yaw in degrees that faces `dir`: Up -90, Right 0, Down 90, Left 180, Idle 0.
    static float FacingDegrees(HeroMoveDirection dir);
    static glm::quat Facing(HeroMoveDirection dir);
    // Turns by spherical interpolation towards `target` by `fraction`, keeping only the
    // resulting angle about the vertical axis; the tilt stays as it is.
    static void TurnYawTowards(engine::Transform& transform, const glm::quat& target,
                               float fraction);
};
