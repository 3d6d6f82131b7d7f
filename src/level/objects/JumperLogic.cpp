/*
 * Throws heroes in the pad's direction and turns the pad on request. ChangeDirection sets the
 * target and restarts the clock, Update turns the pad until the clock runs out, and OnTriggerEnter
 * ignores heroes in between.
 */
#include "level/objects/JumperLogic.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "level/HeroMan.h"
#include "level/objects/LevelObjectHelpers.h"

void JumperLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
    transform().SetRotation(LevelObjectHelpers::Facing(JumpDir));
}

void JumperLogic::ChangeDirection(HeroMoveDirection dir) {
    // Asking for the direction already set neither starts a turn nor restarts one under way.
    if (dir == JumpDir) {
        return;
    }
    // Changes at once, ahead of the visible turn; _inRotating keeps heroes from being thrown
    // meanwhile.
    JumpDir = dir;
    _destRot = LevelObjectHelpers::Facing(dir);
    _rotateTime = 0.0f;
    _inRotating = true;
}

void JumperLogic::Update() {
    if (LevelObjectHelpers::FreezeWhilePaused(Anim, _controller) || !_inRotating) {
        return;
    }
    _rotateTime += engine::Time::deltaTime();
    if (_rotateTime >= _rotateTimeTotal) {
        _rotateTime = 0.0f;
        _inRotating = false;
    }
    // Also runs in the update that ends the clock. Each update covers 0.2 of the angle left: 90
    // degrees leaves 72, then 57.6.
    LevelObjectHelpers::TurnYawTowards(transform(), _destRot, _rotateSpeed);
}

void JumperLogic::OnTriggerEnter(engine::Collider& other) {
    HeroMan* hero = LevelObjectHelpers::HeroOf(other);
    if (hero == nullptr || !IsAvtive || _inRotating) {
        return;
    }
    LevelObjectHelpers::Trigger(Anim, "Jump");
    hero->Jump(JumpDir, transform().position());
}

void JumperLogic::Describe(nlohmann::json& out) const {
    out["jumpDir"] = static_cast<int>(JumpDir);
    out["rotating"] = _inRotating;
}
