/*
 * Reacts to heroes entering and leaving the trigger of a changer. An entry closes the linked
 * checkpoint's exit and, for the controlled hero, tells the controller which position and exits he
 * gets; leaving opens the exit again. Init has to run first, because without a controller a step
 * on the changer is not reported.
 */
#include "level/HeroChangerLogic.h"

#include <nlohmann/json.hpp>

#include "engine/core/Animator.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/StopLogic.h"

void HeroChangerLogic::Init(LevelContoller* controller) {
    _controller = controller;
    _anim = gameObject().GetComponentInChildren<engine::Animator>(true);
    // Without an animator the changer still works, since the triggers look only at Active.
    if (_anim == nullptr) {
        return;
    }
    _anim->SetFloat("Offset", engine::Random::Range(0.0f, 1.0f));
    // An inactive changer stays hidden until ActivateChanger shows it.
    if (!Active) {
        _anim->SetEnabled(false);
        _anim->gameObject().SetActive(false);
    }
}

void HeroChangerLogic::ActivateChanger() {
    if (_anim != nullptr) {
        _anim->gameObject().SetActive(true);
        _anim->SetFloat("Offset", engine::Random::Range(0.0f, 1.0f));
        _anim->SetEnabled(true);
    }
    Active = true;
}

void HeroChangerLogic::OnTriggerEnter(engine::Collider& other) {
    RunEntry(other);
}

void HeroChangerLogic::OnTriggerStay(engine::Collider& other) {
    // Stay is a second way in for a hero whose entry was not handled. The flag lets it try once,
    // and leaving the trigger sets it again.
    if (_onUpdateAccess) {
        _onUpdateAccess = false;
        RunEntry(other);
    }
}

void HeroChangerLogic::RunEntry(engine::Collider& other) {
    HeroMan* hero = other.gameObject().GetComponent<HeroMan>();
    if (!Active || hero == nullptr) {
        return;
    }
    // The exit closes for either hero, while HeroOnChanger goes on only for the one under control.
    CloseDoor();
    _onUpdateAccess = false;
    HeroOnChanger(hero->HeroNum);
}

void HeroChangerLogic::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().GetComponent<HeroMan>() == nullptr) {
        return;
    }
    _onUpdateAccess = true;
    OpenDoor();
}

void HeroChangerLogic::CloseDoor() {
    if (CheckpointRef1 == nullptr) {
        return;
    }
    CheckpointRef1->ChangeDirectionAccess(CheckpointDirClose, false);
    if (DiactivatePoint) {
        CheckpointRef1->IsActive = true;
    }
}

void HeroChangerLogic::OpenDoor() {
    if (CheckpointRef1 == nullptr) {
        return;
    }
    CheckpointRef1->ChangeDirectionAccess(CheckpointDirClose, true);
    if (DiactivatePoint) {
        CheckpointRef1->IsActive = false;
    }
}

void HeroChangerLogic::HeroOnChanger(HeroTypes heroNum) {
    if (_controller == nullptr || heroNum != _controller->GetCurrentHeroType()) {
        return;
    }
    TaskDialogHeroChanges changes;
    changes.HasChangePosition = true;
    // HeroMan::HeroTaskChangePos ignores the whole change when this is true, exits included.
    changes.NotPlaceHeroAtTime = false;
    const glm::vec3 p = transform().position();
    // The position is a ground point, so world z becomes its y.
    changes.Position = {p.x, p.z};
    changes.CanMoveUp = CanMoveUp;
    changes.CanMoveRight = CanMoveRight;
    changes.CanMoveDown = CanMoveDown;
    changes.CanMoveLeft = CanMoveLeft;
    _controller->OnHeroChangerStepped(changes, heroNum);
}

void HeroChangerLogic::Describe(nlohmann::json& out) const {
    out["active"] = Active;
}
