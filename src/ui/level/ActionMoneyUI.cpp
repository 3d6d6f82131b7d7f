/*
 * Redraws the total on each money event and adds a reaction only for earned or spent money.
 */
#include "ui/level/ActionMoneyUI.h"

#include <string>

#include "engine/core/Animator.h"
#include "framework/scene/RequiredRefs.h"
#include "level/ILevelActions.h"
#include "state/RuvaLife.h"
#include "ui/widgets/UiLabels.h"

void ActionMoneyUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(TimeTxt, "TimeTxt").Need(TimeBackTxt, "TimeBackTxt").Need(Anim, "Anim");
}

void ActionMoneyUI::OnMoneyChanged(Money how) {
    UpdateMoney();
    if (how == Money::Earned) {
        MoneyEarn();
    } else if (how == Money::Spent) {
        MoneySpend();
    }
}

void ActionMoneyUI::UpdateMoney() {
    // The amount is read from the user state and not from the event, so the state must be updated
    // before the event is sent.
    SetLabels(TimeBackTxt, TimeTxt, std::to_string(RuvaLife::UserState().TotalMoney));
}

void ActionMoneyUI::MoneyEarn() {
    React("Earn");
}

void ActionMoneyUI::MoneySpend() {
    React("Spend");
}

void ActionMoneyUI::React(const char* trigger) {
    Anim->SetTrigger(trigger);
    // The controller is null until OnLevelStarted, and until then the jump plays without sound.
    if (_controller != nullptr) {
        _controller->SoundMoneySpend();
    }
}
