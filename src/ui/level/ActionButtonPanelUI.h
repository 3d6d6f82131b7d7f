// The HUD's inventory and quest-log buttons: each bounces when something new comes in, and
// the quest-log button carries a marker until the log is opened.
// Its scene references are all required (ListRequiredRefs).
#pragma once

#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class ActionButtonPanelUI : public engine::Component, public IRequiredRefs {
public:
    engine::GameObject* InventoryBtn = nullptr;
    engine::GameObject* BigQuestsBtn = nullptr;
    engine::GameObject* AlertMarker = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    // Takes the two buttons' animators.
    void Init();
    void InventIncom();
    void BigQuestIncom();
    void HideAlertMarker();

private:
    engine::Animator* _inventAnimator = nullptr;
    engine::Animator* _bigQuestAnimator = nullptr;
};
