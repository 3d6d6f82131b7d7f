// The HUD's money display: the player's total money (a number and its shadow copy), with a
// little jump and the money sound when money is earned or spent.
// Its scene references are all required (ListRequiredRefs).
#pragma once

#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"
#include "level/ILevelListener.h"

namespace engine {
class Animator;
class UiText;
}  // namespace engine
class ILevelActions;

class ActionMoneyUI : public engine::Component, public ILevelListener, public IRequiredRefs {
public:
    engine::UiText* TimeTxt = nullptr;
    engine::UiText* TimeBackTxt = nullptr;
    engine::Animator* Anim = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void OnLevelStarted(ILevelActions& level) override { _controller = &level; }
    void OnMoneyChanged(Money how) override;
    void UpdateMoney();
    void MoneyEarn();
    void MoneySpend();

private:
    void React(const char* trigger);

    ILevelActions* _controller = nullptr;
};
