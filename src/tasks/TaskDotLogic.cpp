/*
 * Starts a task when a hero touches its point and shows or hides the point's arrow. Entering tries
 * at once, and staying keeps trying until the task has fired; a hero's exit then allows it again.
 * Init must supply the level controller first, as touches are ignored without it.
 */
#include "tasks/TaskDotLogic.h"

#include "engine/core/Animator.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"

void TaskDotLogic::Init(LevelContoller* controller, bool isActive, bool isHightLight) {
    _controller = controller;
    _active = isActive;
    _isHightLighted = isHightLight;
    if (isHightLight) {
        HightLight(true);
    }
}

void TaskDotLogic::SetHightLight(bool enable) {
    // The wish is kept even if HightLight refuses it for an inactive point, so ShowHightLight can
    // fulfil it later.
    _isHightLighted = enable;
    HightLight(enable);
}

void TaskDotLogic::ShowHightLight() {
    if (_isHightLighted) {
        HightLight(true);
    }
}

void TaskDotLogic::HideHightLight() {
    // Leaves _isHightLighted alone, which is how ShowHightLight knows what to restore.
    HightLight(false);
}

void TaskDotLogic::HightLight(bool enable) {
    // An inactive point never shows its arrow, but keeps whatever it already shows.
    if (enable && !_active) {
        return;
    }
    if (Anim != nullptr) {
        Anim->SetEnabled(enable);
    }
    if (ArrowModel != nullptr) {
        ArrowModel->SetActive(enable);
    }
    if (ArrowShadow != nullptr) {
        ArrowShadow->SetActive(enable);
    }
}

void TaskDotLogic::HeroStopOnThisTask() {
    if (_controller != nullptr) {
        _controller->TaskSteppedIn(TaskIndexNum, this);
    }
}

void TaskDotLogic::OnTouchDo(engine::Collider& other) {
    if (!_active || _controller == nullptr || _controller->IsGameNotUpdating()) {
        return;
    }
    const HeroMan* hero = other.gameObject().GetComponent<HeroMan>();
    // A hero running through is turned down without closing the latch, so the task still fires
    // once he stops inside.
    if (hero == nullptr || (!hero->InStanding && !CanReactionInHeroMove)) {
        return;
    }
    // Closed before the task is handed over, or OnTriggerStay would start it again while the hero
    // stands here.
    _onUpdateAccess = false;
    HeroStopOnThisTask();
}

void TaskDotLogic::OnTriggerStay(engine::Collider& other) {
    if (_onUpdateAccess) {
        OnTouchDo(other);
    }
}

void TaskDotLogic::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().GetComponent<HeroMan>() != nullptr) {
        _onUpdateAccess = true;
    }
}
