/*
 * Moves GolemObject by _direction on every unpaused FixedUpdate. StartMove copies GolemDirection
 * into it and StopMove zeroes it, each setting the animator's "Move" and "Stop" flags to opposite
 * values.
 */
#include "level/objects/SwampGolemLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "level/objects/LevelObjectHelpers.h"

void SwampGolemLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
}

void SwampGolemLogic::StartMove() {
    _direction = GolemDirection;
    LevelObjectHelpers::SetBool(Anim, "Move", true);
    LevelObjectHelpers::SetBool(Anim, "Stop", false);
}

void SwampGolemLogic::StopMove() {
    _direction = glm::vec2(0.0f);
    LevelObjectHelpers::SetBool(Anim, "Move", false);
    LevelObjectHelpers::SetBool(Anim, "Stop", true);
}

void SwampGolemLogic::FixedUpdate() {
    // The freeze call stands first so that it runs even when GolemObject is null.
    if (LevelObjectHelpers::FreezeWhilePaused(Anim, _controller) || GolemObject == nullptr) {
        return;
    }
    const float step = Speed * engine::Time::deltaTime();
    GolemObject->transform().Translate({_direction.x * step, 0.0f, _direction.y * step});
}
