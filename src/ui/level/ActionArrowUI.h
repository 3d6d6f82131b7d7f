// The HUD's queued turn: an arrow in a box labelled as the hero's next turn, echoing each
// steer of the hero with one animation trigger per direction.
// Its scene references are all required (ListRequiredRefs).
#pragma once

#include "engine/core/Component.h"
#include "framework/helpers/MoveDirection.h"
#include "framework/scene/IRequiredRefs.h"
#include "level/ILevelListener.h"

namespace engine {
class Animator;
class UiText;
}  // namespace engine

class ActionArrowUI : public engine::Component, public ILevelListener, public IRequiredRefs {
public:
    engine::Animator* Anim = nullptr;
    // The box's label.
    engine::UiText* LabelTxt = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void OnLevelStarted(ILevelActions& /*level*/) override { Relabel(); }
    void OnLanguageChanged() override { Relabel(); }
    void OnHeroSteered(MoveDirection dir) override { TouchMove(dir); }
    void TouchMove(MoveDirection dir);

private:
    void Relabel();
};
