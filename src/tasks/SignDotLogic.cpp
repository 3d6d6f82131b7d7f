/*
 * Shows a sign's picture on a hero's touch and hides it when he leaves. Init must come first,
 * since touches are ignored without a controller. Enter and stay both lead to OnTouchDo, and one
 * flag stops the stay calls from repeating once the sign is up.
 */
#include "tasks/SignDotLogic.h"

#include "engine/core/Animator.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "framework/scene/RequiredRefs.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "state/RuvaLife.h"

void SignDotLogic::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(SpriteRender, "SpriteRender").Need(AnimObject, "AnimObject").Need(Anim, "Anim");
}

void SignDotLogic::Init(LevelContoller* controller, bool isActive) {
    _controller = controller;
    _active = isActive;
    SpriteRender->sprite = RuvaLife::Language() == GameLanguages::Russian ? SpriteRu : SpriteEn;
}

void SignDotLogic::ChangeForCode() {
    // A later Init would put the language's picture back.
    SpriteRender->sprite = SpriteForCode;
}

void SignDotLogic::SignShow() {
    AnimObject->SetActive(true);
}

void SignDotLogic::SignHide() {
    Anim->SetBool("Show", false);
    Anim->SetBool("Hide", true);
}

void SignDotLogic::OnTouchDo(engine::Collider& other) {
    if (!_active || _controller == nullptr || _controller->IsGameNotUpdating() ||
        other.gameObject().GetComponent<HeroMan>() == nullptr) {
        return;
    }
    // Cleared only after a touch is accepted. One refused because the game was paused or the sign
    // inactive is tried again on the next stay, so the hero need not step out and return.
    _onUpdateAccess = false;
    SignShow();
}

void SignDotLogic::OnTriggerStay(engine::Collider& other) {
    if (_onUpdateAccess) {
        OnTouchDo(other);
    }
}

void SignDotLogic::OnTriggerExit(engine::Collider& other) {
    // This does not ask whether the sign is active, so one switched off while showing still hides
    // when the hero leaves.
    if (other.gameObject().GetComponent<HeroMan>() != nullptr) {
        _onUpdateAccess = true;
        SignHide();
    }
}
