/*
 * Turns wanted directions into running along the corridors. A swipe sets the wish in
 * MoveDirection: a standing hero or a reversal acts on it at once, while other turns wait until a
 * checkpoint calls SetMightMoveDir and then CheckpointRun, which decides by those exits. A change
 * of course goes through RunTo or StopRun, which keep the step vector, travel direction, animation
 * and camera in agreement; DoUpdate then moves and turns the hero step by step. Jump interrupts
 * this: checkpoint decisions are ignored in flight, and the first one afterwards follows the
 * landing rules.
 */
#include "level/HeroMan.h"

#include <nlohmann/json.hpp>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "level/LevelCameraLogic.h"
#include "level/LevelContoller.h"
#include "level/objects/LevelObjectHelpers.h"

namespace {

// Idle is the reverse of nothing, so a standing hero never counts as reversing.
bool IsReverse(HeroMoveDirection a, HeroMoveDirection b) {
    using D = HeroMoveDirection;
    return (a == D::Up && b == D::Down) || (a == D::Down && b == D::Up) ||
           (a == D::Left && b == D::Right) || (a == D::Right && b == D::Left);
}

}  // namespace

void HeroMan::Init(LevelContoller* controller) {
    _controller = controller;
    // DoRotateDo turns the hero towards _toRot from the first update, so it needs a real facing
    // before then.
    _toRot = LevelObjectHelpers::Facing(HeroMoveDirection::Down);
}

void HeroMan::NextMove(HeroMoveDirection dir) {
    _nextMoves.clear();
    MoveDirection = dir;
    DoRunByDirection(transform().position(), true);
}

// Running Up, a drag Right then Down makes Right the wish and queues Down. The checkpoint that
// turns him Right also makes Down the wish, for a later checkpoint to take.
void HeroMan::NextMoveThen(HeroMoveDirection dir) {
    if (MoveDirection == HeroMoveDirection::Idle || MoveDirection == _lastMoveDir) {
        NextMove(dir);
        return;
    }
    // The same way again is the same turn, dragged on.
    const HeroMoveDirection last = _nextMoves.empty() ? MoveDirection : _nextMoves.back();
    if (dir != last) {
        _nextMoves.push_back(dir);
    }
}

// RunTo must have stored the new travel direction first, since a wish counts as taken once it
// equals the travel. Neighbouring turns in the queue differ, so the wish taken from it is a real
// change of course.
void HeroMan::TakeNextWish() {
    if (MoveDirection == _lastMoveDir && !_nextMoves.empty()) {
        MoveDirection = _nextMoves.front();
        _nextMoves.pop_front();
    }
}

void HeroMan::SetMightMoveDir(bool up, bool right, bool down, bool left) {
    _canMoveUp = up;
    _canMoveRight = right;
    _canMoveDown = down;
    _canMoveLeft = left;
}

void HeroMan::CheckpointRun(glm::vec3 pos) {
    if (_inJump) {
        return;
    }
    // From the decision on, a swipe back has no immediate effect until HeroCanMoveBack is called;
    // it stays the wish for the next checkpoint.
    _canMoveBack = false;
    DoRunByDirection(pos, false);
}

void HeroMan::DoRunByDirection(glm::vec3 stopPos, bool onlyInvers) {
    const HeroMoveDirection wanted = MoveDirection;
    const HeroMoveDirection travel = _lastMoveDir;
    // A hero without a wish passes through here untouched: he is neither started nor moved to the
    // centre.
    if (wanted == HeroMoveDirection::Idle) {
        return;
    }
    if (onlyInvers) {
        // Until he lands on a checkpoint, input is only remembered in MoveDirection; the landing
        // decision reads it.
        if (!_postJumpLanded) {
            return;
        }
        const bool acts = travel != HeroMoveDirection::Idle
                              ? _canMoveBack && IsReverse(wanted, travel)
                              : CanMove(wanted);
        if (acts) {
            RunTo(wanted);
        }
        return;
    }
    if (_postJumpLanded) {
        DecideLanded(stopPos, wanted, travel);
    } else {
        DecideNotLanded(stopPos, wanted, travel);
    }
}

void HeroMan::DecideLanded(glm::vec3 pos, HeroMoveDirection wanted, HeroMoveDirection travel) {
    if (CanMove(wanted)) {
        RunTo(wanted);
        // Snapping to the centre makes him leave along the axis of the new corridor, whatever
        // distance he had overrun.
        CorrectPosition(pos);
    } else if (travel != HeroMoveDirection::Idle && CanMove(travel)) {
        // Runs on; the wish waits for a later checkpoint.
    } else {
        StopRun();
        CorrectPosition(pos);
    }
}

// Unlike DecideLanded, running on needs a RunTo here, because that call marks the landing and
// brings back the Running animation. A blocked wish straight back stops him even if the way ahead
// is open.
void HeroMan::DecideNotLanded(glm::vec3 pos, HeroMoveDirection wanted, HeroMoveDirection travel) {
    if (CanMove(wanted)) {
        RunTo(wanted);
    } else if (IsReverse(wanted, travel)) {
        StopRun();
    } else if (travel != HeroMoveDirection::Idle && CanMove(travel)) {
        RunTo(travel);
    } else {
        StopRun();
    }
    CorrectPosition(pos);
}

void HeroMan::RunTo(HeroMoveDirection dir) {
    // Already running the wanted way, so nothing restarts. After a jump _postJumpLanded is false
    // and the whole start runs again, even in the same direction.
    if (_postJumpLanded && _lastMoveDir == MoveDirection) {
        return;
    }
    _postJumpLanded = true;
    _lastMoveDir = dir;
    _direction = GroundStep(dir);
    _toRot = LevelObjectHelpers::Facing(dir);
    SetBools({"Jump", "Stopping", "NotWork", "Waving"}, "Running");
    if (_controller != nullptr) {
        if (_controller->TaskPanelShowed()) {
            _controller->TaskActionHide();
        }
        if (_controller->HeroChangerPanelShowed()) {
            _controller->HeroChangeHide();
        }
        // CameraLogic is used without a null test, so a controller must have it set before its
        // heroes run or stop.
        LevelCameraLogic& camera = *_controller->CameraLogic;
        switch (dir) {
            case HeroMoveDirection::Up:
                camera.RotateUp();
                break;
            case HeroMoveDirection::Right:
                camera.RotateRight();
                break;
            case HeroMoveDirection::Down:
                camera.RotateDown();
                break;
            case HeroMoveDirection::Left:
                camera.RotateLeft();
                break;
            default:
                break;
        }
    }
    InStanding = false;
    TakeNextWish();
}

void HeroMan::StopRun() {
    _direction = glm::vec2(0.0f);
    _lastMoveDir = HeroMoveDirection::Idle;
    MoveDirection = HeroMoveDirection::Idle;
    // Leftover turns must go with the wish, or they would steer the next run.
    _nextMoves.clear();
    _postJumpLanded = true;
    SetBools({"Jump", "Running", "NotWork", "Waving"}, "Stopping");
    if (_controller != nullptr) {
        _controller->CameraLogic->RotateIdle();
    }
    InStanding = true;
}

void HeroMan::Jump(HeroMoveDirection dir, glm::vec3 pos) {
    if (dir == HeroMoveDirection::Idle || _inJump) {
        return;
    }
    // The pad opens its own exit, so the decision below finds the way free whatever the last
    // checkpoint allowed. Idle has already returned, which leaves only Left for the default.
    switch (dir) {
        case HeroMoveDirection::Up:
            _canMoveUp = true;
            break;
        case HeroMoveDirection::Right:
            _canMoveRight = true;
            break;
        case HeroMoveDirection::Down:
            _canMoveDown = true;
            break;
        default:
            _canMoveLeft = true;
            break;
    }
    // The pad's way replaces every wish, as a new swipe would.
    _nextMoves.clear();
    MoveDirection = dir;
    DoRunByDirection(pos, false);
    if (_controller != nullptr) {
        _controller->SetActionArrowIdle();
    }
    // Set after the decision, because RunTo sets _postJumpLanded to true. The jump animation also
    // comes later, as RunTo switches Running on.
    _inJump = true;
    _postJumpLanded = false;
    _jumpTime = 0.0f;
    if (_controller != nullptr) {
        _controller->SoundHeroJump();
    }
    JumpAnimation();
}

bool HeroMan::CanMove(HeroMoveDirection dir) const {
    return ExitOpen(dir, _canMoveUp, _canMoveRight, _canMoveDown, _canMoveLeft);
}

void HeroMan::CorrectPosition(glm::vec3 pos) {
    transform().SetPosition({pos.x, transform().position().y, pos.z});
}

void HeroMan::FixPosition() {
    const glm::vec3 p = transform().position();
    transform().SetPosition({p.x, HeroVertPos, p.z});
}

void HeroMan::SetPosition(glm::vec2 pos) {
    transform().SetPosition({pos.x, HeroVertPos, pos.y});
}

void HeroMan::HeroTaskChangePos(const TaskDialogHeroChanges& heroChanges) {
    if (!heroChanges.HasChangePosition || heroChanges.NotPlaceHeroAtTime) {
        return;
    }
    // Position.y is the ground z. The height passed here is ignored by CorrectPosition;
    // FixPosition sets it.
    CorrectPosition({heroChanges.Position.x, 0.0f, heroChanges.Position.y});
    SetMightMoveDir(heroChanges.CanMoveUp, heroChanges.CanMoveRight, heroChanges.CanMoveDown,
                    heroChanges.CanMoveLeft);
    FixPosition();
}

// Turns at once; setting _toRot as well keeps DoRotateDo from turning him back.
void HeroMan::JustRotateDown() {
    _toRot = LevelObjectHelpers::Facing(HeroMoveDirection::Down);
    transform().SetRotation(_toRot);
}

void HeroMan::HeroLookAtYaw(std::optional<float> yawDegrees) {
    if (yawDegrees) {
        _toRot = engine::Rotation::Euler(0.0f, *yawDegrees, 0.0f);
    }
    AnimationTalking();
}

glm::quat HeroMan::HeroRotQuaternion() const {
    return transform().rotation();
}

void HeroMan::SetBools(std::initializer_list<const char*> off, const char* on) {
    if (Anim == nullptr) {
        return;
    }
    for (const char* name : off) {
        Anim->SetBool(name, false);
    }
    Anim->SetBool(on, true);
}

void HeroMan::SetBoolsTrigger(std::initializer_list<const char*> off, const char* trigger) {
    if (Anim == nullptr) {
        return;
    }
    for (const char* name : off) {
        Anim->SetBool(name, false);
    }
    Anim->SetTrigger(trigger);
}

void HeroMan::AnimationStanding() {
    SetBools({"Jump", "Running", "NotWork", "Waving", "Talking"}, "Stopping");
}

void HeroMan::AnimationTalking() {
    SetBools({"Jump", "Running", "NotWork", "Waving", "Stopping"}, "Talking");
}

void HeroMan::AnimationWaving() {
    SetBools({"Jump", "Running", "NotWork", "Stopping", "Talking"}, "Waving");
}

void HeroMan::JumpAnimation() {
    SetBoolsTrigger({"Running", "Stopping", "Losing", "NotWork", "Waving", "Talking"}, "JumpTr");
}

void HeroMan::AnimationDoAction() {
    SetBoolsTrigger({"Running", "Stopping", "Losing", "NotWork", "Waving", "Talking"}, "JumpTr");
}

void HeroMan::AnimationDoBadAction() {
    SetBoolsTrigger({"Running", "Stopping", "Losing", "Jump", "Waving", "Talking"}, "NotWorkTr");
}

void HeroMan::AnimationBowBug() {
    SetBoolsTrigger({"Running", "Stopping", "Losing", "NotWork", "Waving", "Talking"}, "BowTr");
}

void HeroMan::WinAnimation(int /*completedLevelNum*/) {
    SetBools({"Running", "Stopping", "Waving", "Talking"}, "Winning");
}

void HeroMan::LoseTimeAnimation() {
    SetBools({"Running", "Stopping", "Waving", "Talking"}, "Losing");
}

void HeroMan::LoseBadAnimation(int /*loseNum*/) {
    LoseTimeAnimation();
}

void HeroMan::DoUpdate() {
    if (_controller != nullptr && _controller->IsGameOnPause()) {
        if (Anim != nullptr) {
            Anim->SetEnabled(false);
        }
        return;
    }
    if (Anim != nullptr) {
        Anim->SetEnabled(true);
    }
    // The animator is already enabled here, so win and lose animations play on while movement
    // stops.
    if (_controller != nullptr && _controller->IsGameEnd()) {
        return;
    }
    const float step = engine::Time::deltaTime();
    DoMove(step);
    DoRotateDo();
    if (_inJump) {
        _jumpTime += step;
        // At the default speed of 12, 0.3 seconds of flight cover about 3.6 units. A pause does
        // not use up this time.
        if (_jumpTime >= _jumpTotalTime) {
            _jumpTime = 0.0f;
            _inJump = false;
        }
    }
}

void HeroMan::DoMove(float step) {
    if (_direction == glm::vec2(0.0f)) {
        return;
    }
    glm::vec3 p = transform().position();
    p.x += _direction.x * Speed * step;
    p.z += _direction.y * Speed * step;
    transform().SetPosition(p);
}

// Only the yaw follows the target; x and z tilt are kept. The share is per call, not per second:
// at 0.4 a 90 degree yaw turn has 54 degrees left after one call and 32.4 after two.
void HeroMan::DoRotateDo() {
    const glm::quat current = transform().rotation();
    const glm::vec3 now = engine::Rotation::ToEuler(current);
    const glm::vec3 turned =
        engine::Rotation::ToEuler(engine::Rotation::Slerp(current, _toRot, _rotateSpeed));
    transform().SetRotation(engine::Rotation::Euler(now.x, turned.y, now.z));
}

// Directions are written as enum numbers: running Up with Right wished and Down queued gives
// travel 1, wish 2, wishesThen [3]. Here inJump stays true after the flight until he has landed.
void HeroMan::Describe(nlohmann::json& out) const {
    const glm::vec3 p = transform().position();
    out["heroNum"] = static_cast<int>(HeroNum);
    out["position"] = {p.x, p.y, p.z};
    out["travel"] = static_cast<int>(_lastMoveDir);
    out["wish"] = static_cast<int>(MoveDirection);
    nlohmann::json& then = out["wishesThen"] = nlohmann::json::array();
    for (const HeroMoveDirection dir : _nextMoves) {
        then.push_back(static_cast<int>(dir));
    }
    out["standing"] = InStanding;
    out["inJump"] = InJump();
    out["exits"] = {_canMoveUp, _canMoveRight, _canMoveDown, _canMoveLeft};
}
