// The HUD's money display: the player's total money (a number and its shadow copy), with a
// little jump and the money sound when money is earned or spent.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
class UiText;
}  // namespace engine
class LevelContoller;

class ActionMoneyUI : public engine::Component {
public:
    engine::UiText* TimeTxt = nullptr;
    engine::UiText* TimeBackTxt = nullptr;
    engine::Animator* Anim = nullptr;

    void SetController(LevelContoller* controller) { _controller = controller; }
    void UpdateMoney();
    void MoneyEarn();
    void MoneySpend();

private:
    void React(const char* trigger);

    LevelContoller* _controller = nullptr;
};
