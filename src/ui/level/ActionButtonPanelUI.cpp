/*
 * Plays the buttons' incoming animations through animators that Init looks up once, so Init has to
 * run before a bounce can show.
 */
#include "ui/level/ActionButtonPanelUI.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "framework/scene/RequiredRefs.h"

void ActionButtonPanelUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(InventoryBtn, "InventoryBtn")
        .Need(BigQuestsBtn, "BigQuestsBtn")
        .Need(AlertMarker, "AlertMarker");
}

void ActionButtonPanelUI::Init() {
    _inventAnimator = InventoryBtn->GetComponent<engine::Animator>();
    _bigQuestAnimator = BigQuestsBtn->GetComponent<engine::Animator>();
}

void ActionButtonPanelUI::InventIncom() {
    if (_inventAnimator != nullptr) {
        _inventAnimator->SetTrigger("Incoming");
    }
}

void ActionButtonPanelUI::BigQuestIncom() {
    if (_bigQuestAnimator != nullptr) {
        _bigQuestAnimator->SetTrigger("Incoming");
    }
    // This stands outside the animator check, so the marker appears even when the button cannot
    // bounce, and stays until HideAlertMarker.
    AlertMarker->SetActive(true);
}

void ActionButtonPanelUI::HideAlertMarker() {
    AlertMarker->SetActive(false);
}
