/*
 * Hands a checkpoint's open exits to whatever enters its trigger, then tells it to stop or gives
 * it the checkpoint's centre to run by. Enter contacts go straight to RunEntry, while stay
 * contacts reach it after an exit change has raised _onUpdateAccess. The hero is remembered from
 * entry to exit, so switching the point on or off can renew his exits in between.
 */
#include "level/StopLogic.h"

#include <nlohmann/json.hpp>

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "level/HeroMan.h"
#include "state/RuvaLife.h"

void StopLogic::ChangeDirectionAccess(LevelCheckpointDirection direction, bool state) {
    switch (direction) {
        case LevelCheckpointDirection::Up:
            CanMoveUp = state;
            break;
        case LevelCheckpointDirection::Right:
            CanMoveRight = state;
            break;
        case LevelCheckpointDirection::Down:
            CanMoveDown = state;
            break;
        case LevelCheckpointDirection::Left:
            CanMoveLeft = state;
            break;
        default:
            break;
    }
    _onUpdateAccess = true;
}

bool StopLogic::CanMoveAnyDirections() const {
    return CanMoveUp || CanMoveRight || CanMoveDown || CanMoveLeft;
}

void StopLogic::PointActivate() {
    IsActive = true;
    GiveExitsToStayingHero();
}

void StopLogic::PointDeactivate() {
    IsActive = false;
    GiveExitsToStayingHero();
}

void StopLogic::GiveExitsToStayingHero() {
    if (_heroStaying != nullptr && !_heroStaying->gameObject().destroyed()) {
        _heroStaying->SetMightMoveDir(CanMoveUp, CanMoveRight, CanMoveDown, CanMoveLeft);
    }
}

void StopLogic::OnTriggerEnter(engine::Collider& other) {
    RunEntry(other);
}

void StopLogic::OnTriggerStay(engine::Collider& other) {
    if (_onUpdateAccess) {
        RunEntry(other);
    }
}

void StopLogic::RunEntry(engine::Collider& other) {
    // An inactive point returns before the flag is cleared, so a change of exits made meanwhile is
    // still pending at the first stay contact after activation.
    if (!IsActive) {
        return;
    }
    _onUpdateAccess = false;
    const glm::vec3 centre = transform().position();
    if (auto* hero = other.gameObject().GetComponent<HeroMan>()) {
        _heroStaying = hero;
        hero->SetMightMoveDir(CanMoveUp, CanMoveRight, CanMoveDown, CanMoveLeft);
        // Under Stopper control the hero halts where there is an exit to choose; with all four
        // closed he gets the centre instead, as in the other control types.
        if (RuvaLife::ControlType() == RuvaLife::ControlTypes::Stopper && CanMoveAnyDirections()) {
            hero->StopRun();
        } else {
            hero->CheckpointRun(centre);
        }
        return;
    }
    if (auto* runner = other.gameObject().GetComponent<IEntityRunning>()) {
        runner->SetMightMoveDir(CanMoveUp, CanMoveRight, CanMoveDown, CanMoveLeft);
        runner->CheckpointRun(centre);
    }
}

void StopLogic::OnTriggerExit(engine::Collider& other) {
    if (auto* hero = other.gameObject().GetComponent<HeroMan>()) {
        hero->HeroCanMoveBack();
        // The comparison keeps another hero's departure from clearing the one remembered.
        if (hero == _heroStaying) {
            _heroStaying = nullptr;
        }
    }
}

void StopLogic::Describe(nlohmann::json& out) const {
    out["active"] = IsActive;
    out["exits"] = {CanMoveUp, CanMoveRight, CanMoveDown, CanMoveLeft};
}
