/*
 * Turns a level start or a language change into a rewritten label and each steer into one animator
 * trigger, keeping no direction of its own.
 */
#include "ui/level/ActionArrowUI.h"

#include "engine/core/Animator.h"
#include "framework/scene/RequiredRefs.h"
#include "state/RuvaLife.h"
#include "ui/widgets/UiLabels.h"

void ActionArrowUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(Anim, "Anim").Need(LabelTxt, "LabelTxt");
}

void ActionArrowUI::Relabel() {
    SetLabel(LabelTxt, RuvaLife::Text("levelui.next_turn"));
}

void ActionArrowUI::TouchMove(MoveDirection dir) {
    // There is no default branch, so a value without a case here fires no trigger and leaves the
    // animator as it was.
    switch (dir) {
        case MoveDirection::Idle:
            Anim->SetTrigger("Idle");
            break;
        case MoveDirection::Right:
            Anim->SetTrigger("Right");
            break;
        case MoveDirection::Left:
            Anim->SetTrigger("Left");
            break;
        case MoveDirection::Up:
            Anim->SetTrigger("Up");
            break;
        case MoveDirection::Down:
            Anim->SetTrigger("Down");
            break;
    }
}
