#include "ui/level/ActionButtonPanelUI.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"

void ActionButtonPanelUI::Init(LevelContoller* controller) {
    _controller = controller;
    _inventAnimator =
        InventoryBtn != nullptr ? InventoryBtn->GetComponent<engine::Animator>() : nullptr;
    _bigQuestAnimator =
        BigQuestsBtn != nullptr ? BigQuestsBtn->GetComponent<engine::Animator>() : nullptr;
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
    if (AlertMarker != nullptr) {
        AlertMarker->SetActive(true);
    }
}

void ActionButtonPanelUI::HideAlertMarker() {
    if (AlertMarker != nullptr) {
        AlertMarker->SetActive(false);
    }
}
