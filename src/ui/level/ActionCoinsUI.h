// The HUD's count of the coins picked up in this round: coins are the round's own find and
// never money, so they are counted apart from the saved money shown beside them.
#pragma once

#include "engine/core/Component.h"
#include "level/ILevelListener.h"

namespace engine {
class UiText;
}

class ActionCoinsUI : public engine::Component, public ILevelListener {
public:
    // Required.
    engine::UiText* CountTxt = nullptr;

    void OnLevelStarted(ILevelActions& /*level*/) override { Show(0); }
    void OnCoinCollected(int thisRound) override { Show(thisRound); }
    void OnLanguageChanged() override { Show(_count); }

private:
    void Show(int count);

    int _count = 0;
};
