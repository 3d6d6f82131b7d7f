/*
 * Gathers the queries and actions that the level objects' callbacks share, and keeps no state
 * itself. Objects fetch the controller once with EnsureController and hand it back to the pause
 * and end tests at each update. Trigger callbacks ask HeroOf or PressesButtons who has come. A
 * null controller counts as a running level and a null animator is skipped, so callers need no
 * tests of their own for these calls.
 */
#include "level/objects/LevelObjectHelpers.h"

#include "engine/core/Animator.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/objects/EnemyRunLogic.h"
#include "level/objects/RollstoneLogic.h"

LevelContoller* LevelObjectHelpers::FindController(const engine::Scene& scene) {
    engine::GameObject* holder = scene.FindWithTag(LevelContoller::kTag);
    // Null both when nothing carries the tag and when the tagged object lacks the component.
    return holder == nullptr ? nullptr : holder->GetComponent<LevelContoller>();
}

void LevelObjectHelpers::EnsureController(LevelContoller*& controller, const engine::Scene& scene) {
    if (controller == nullptr) {
        // A failed search leaves the pointer null, and the object then behaves as if the level
        // were never paused or ended.
        controller = FindController(scene);
    }
}

HeroMan* LevelObjectHelpers::HeroOf(const engine::Collider& collider) {
    return collider.gameObject().GetComponent<HeroMan>();
}

bool LevelObjectHelpers::PressesButtons(const engine::Collider& collider) {
    const engine::GameObject& object = collider.gameObject();
    if (object.GetComponent<HeroMan>() != nullptr ||
        object.GetComponent<RollstoneLogic>() != nullptr) {
        return true;
    }
    const EnemyRunLogic* enemy = object.GetComponent<EnemyRunLogic>();
    // Only the enemy depends on a flag; heroes and stones have already returned true above.
    return enemy != nullptr && enemy->IsGroundTap;
}

bool LevelObjectHelpers::IsPaused(const LevelContoller* controller) {
    return controller != nullptr && controller->IsGameOnPause();
}

bool LevelObjectHelpers::IsEnded(const LevelContoller* controller) {
    return controller != nullptr && controller->IsGameEnd();
}

bool LevelObjectHelpers::IsNotUpdating(const LevelContoller* controller) {
    return controller != nullptr && controller->IsGameNotUpdating();
}

bool LevelObjectHelpers::FreezeWhilePaused(engine::Animator* anim,
                                           const LevelContoller* controller) {
    const bool paused = IsPaused(controller);
    if (anim != nullptr) {
        // Written on every call, so the animator resumes by itself at the first call after a
        // pause, and a value set elsewhere lasts only until the next call.
        anim->SetEnabled(!paused);
    }
    // Rests on the controller alone, so an object without an animator still stands still during a
    // pause.
    return paused;
}

void LevelObjectHelpers::Trigger(engine::Animator* anim, const std::string& name) {
    if (anim != nullptr) {
        anim->SetTrigger(name);
    }
}

void LevelObjectHelpers::SetBool(engine::Animator* anim, const std::string& name, bool value) {
    if (anim != nullptr) {
        anim->SetBool(name, value);
    }
}

// Up as -90 is the same facing as the 270 that EnemyRunLogic uses.
float LevelObjectHelpers::FacingDegrees(HeroMoveDirection dir) {
    switch (dir) {
        case HeroMoveDirection::Up:
            return -90.0f;
        case HeroMoveDirection::Down:
            return 90.0f;
        case HeroMoveDirection::Left:
            return 180.0f;
        case HeroMoveDirection::Right:
        case HeroMoveDirection::Idle:
            break;
    }
    return 0.0f;
}

glm::quat LevelObjectHelpers::Facing(HeroMoveDirection dir) {
    return engine::Rotation::Euler(0.0f, FacingDegrees(dir), 0.0f);
}

// The fraction applies to the angle still left, so repeated calls slow down near the target.
// Without tilt, 0.4 from yaw 0 towards 90 gives 36, and the next call 57.6.
void LevelObjectHelpers::TurnYawTowards(engine::Transform& transform, const glm::quat& target,
                                        float fraction) {
    const glm::quat current = transform.rotation();
    const glm::vec3 tilt = engine::Rotation::ToEuler(current);
    const float yaw =
        engine::Rotation::ToEuler(engine::Rotation::Slerp(current, target, fraction)).y;
    // Rebuilt from the old x and z angles, so a tilt in the target never reaches the object.
    transform.SetRotation(engine::Rotation::Euler(tilt.x, yaw, tilt.z));
}
