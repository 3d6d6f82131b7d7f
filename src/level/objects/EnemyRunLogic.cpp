/*
 * Steers an enemy along its list of turns. CheckpointRun takes the next route entry and weighs it
 * against the exits stored by SetMightMoveDir, so the exits must be set first. The decision only
 * sets a direction and a target rotation; FixedUpdate turns these into movement step by step.
 * Contact with a hero ends either in a report to the controller or in Defeat, after which IsDie
 * holds the enemy in place.
 */
#include "level/objects/EnemyRunLogic.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/helpers/MathHelpers.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/objects/LevelObjectHelpers.h"

namespace {

// Largest angle between two facings still counted as facing the same way.
constexpr float kSameFacingDegrees = 1.0f;

}  // namespace

void EnemyRunLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
    _currDir = 0;
    _totalDirs = static_cast<int>(Directions.size());
    // The first entry is used up here, before any checkpoint. The exit flags start out true, so
    // the enemy can set off at once.
    NextRouteEntry();
    DoRunByDirection(transform().position());
}

void EnemyRunLogic::NextRouteEntry() {
    // A route without entries leaves the enemy standing where it was placed.
    if (_totalDirs <= 0) {
        MoveDirection = HeroMoveDirection::Idle;
        return;
    }
    MoveDirection = Directions[_currDir];
    // _currDir already points at the entry after the one in use; with three entries it runs 1, 2,
    // 0 and round again.
    _currDir = _currDir + 1 >= _totalDirs ? 0 : _currDir + 1;
}

void EnemyRunLogic::SetMightMoveDir(bool up, bool right, bool down, bool left) {
    _canMoveUp = up;
    _canMoveRight = right;
    _canMoveDown = down;
    _canMoveLeft = left;
}

void EnemyRunLogic::CheckpointRun(glm::vec3 pos) {
    NextRouteEntry();
    DoRunByDirection(pos);
}

bool EnemyRunLogic::CanMove(HeroMoveDirection dir) const {
    return ExitOpen(dir, _canMoveUp, _canMoveRight, _canMoveDown, _canMoveLeft);
}

// An open wanted exit is taken. If it is closed, the enemy keeps its old course while that exit is
// open: wanting Up with Up closed, a runner going Right with Right open just runs on, neither
// centred nor turned, and that route entry is spent. It stops only when both ways are closed, or
// when the entry is Idle.
void EnemyRunLogic::DoRunByDirection(glm::vec3 stopPos) {
    if (MoveDirection == HeroMoveDirection::Idle) {
        StopRun();
    } else if (CanMove(MoveDirection)) {
        RunTo(MoveDirection);
        // Takes out the offset at which the checkpoint was met, so the new stretch starts from its
        // centre.
        CenterOn(stopPos);
    } else if (_lastMoveDir == HeroMoveDirection::Idle || !CanMove(_lastMoveDir)) {
        StopRun();
        CenterOn(stopPos);
    }
}

void EnemyRunLogic::RunTo(HeroMoveDirection dir) {
    // On the same course the direction, target rotation and animation flags already stand. StopRun
    // resets _lastMoveDir to Idle, without which a restart in the same direction would end here.
    if (_lastMoveDir == dir) {
        return;
    }
    _lastMoveDir = dir;
    float angle = _rotRight;
    switch (dir) {
        case HeroMoveDirection::Up:
            _direction = _dirU;
            angle = _rotUp;
            break;
        case HeroMoveDirection::Right:
            _direction = _dirR;
            angle = _rotRight;
            break;
        case HeroMoveDirection::Down:
            _direction = _dirD;
            angle = _rotDown;
            break;
        case HeroMoveDirection::Left:
            _direction = _dirL;
            angle = _rotLeft;
            break;
        case HeroMoveDirection::Idle:
            break;
    }
    // Only the target is set; FixedUpdate does the turning, while the new direction of travel
    // counts at once.
    _destRot = engine::Rotation::AngleAxis(angle, _rotAxis);
    // Back to the run pose after a stop.
    LevelObjectHelpers::SetBool(Anim, "Stay", false);
    LevelObjectHelpers::SetBool(Anim, "Running", true);
}

void EnemyRunLogic::StopRun() {
    _direction = glm::vec2(0.0f);
    _lastMoveDir = HeroMoveDirection::Idle;
    LevelObjectHelpers::SetBool(Anim, "Running", false);
    LevelObjectHelpers::SetBool(Anim, "Stay", true);
}

void EnemyRunLogic::CenterOn(glm::vec3 pos) {
    const glm::vec3 at = transform().position();
    // Keeps the enemy's own height; only x and z come from the checkpoint.
    transform().SetPosition({pos.x, at.y, pos.z});
}

void EnemyRunLogic::FixedUpdate() {
    if (LevelObjectHelpers::FreezeWhilePaused(Anim, _controller)) {
        return;
    }
    if (!IsDie && !IsStoppped && _direction != glm::vec2(0.0f)) {
        const float step = Speed * engine::Time::deltaTime();
        // The second component of _direction is world z, so Right (0, 1) moves along +z and Up
        // (-1, 0) along -x.
        transform().Translate({_direction.x * step, 0.0f, _direction.y * step});
    }
    // Outside the movement test, so a stopped or defeated enemy still finishes its turn. Each step
    // covers 0.4 of the angle left: 90 degrees leaves 54, then 32.4.
    LevelObjectHelpers::TurnYawTowards(transform(), _destRot, _rotateSpeed);
}

void EnemyRunLogic::OnCollisionEnter(engine::Collider& other) {
    HeroMan* hero = LevelObjectHelpers::HeroOf(other);
    if (IsDie || hero == nullptr) {
        return;
    }
    // Defeat needs both IsLoser and the matching hero; in any other pairing the hero is caught.
    if (!IsLoser || hero->HeroNum != HeroForBow) {
        if (_controller != nullptr) {
            _controller->OnHeroDie(LevelContoller::kLoseCaught);
        }
        return;
    }
    // Stored before Defeat, which compares it with the enemy's own facing to pick the animation.
    _heroRot = hero->HeroRotQuaternion();
    hero->AnimationBowBug();
    Defeat();
}

void EnemyRunLogic::Defeat() {
    if (_controller != nullptr) {
        _controller->SoundBugBowed();
    }
    StopRun();
    int n = MathHelpers::GetRandomNumber(1, 2);
    // Facing the same way within one degree overrides the random pick, so "Die3" plays.
    if (engine::Rotation::Angle(transform().rotation(), _heroRot) <= kSameFacingDegrees) {
        n = 3;
    }
    LevelObjectHelpers::SetBool(Anim, "Running", false);
    LevelObjectHelpers::SetBool(Anim, "Die" + std::to_string(n), true);
    IsDie = true;
}

void EnemyRunLogic::Describe(nlohmann::json& out) const {
    out["moveDirection"] = static_cast<int>(MoveDirection);
    out["travel"] = static_cast<int>(_lastMoveDir);
    out["routeIndex"] = _currDir;
    out["isDie"] = IsDie;
}
