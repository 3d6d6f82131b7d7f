// The hero-change button the HUD shows while the hero stands on a hero changer; it is bound
// to the HUD's HeroChangingDo.
#pragma once

#include "engine/core/Component.h"
#include "level/ILevelListener.h"
#include "state/HeroTypes.h"

class ActionHeroChangeUI : public engine::Component, public ILevelListener {
public:
    bool IsShowed = false;

    void OnHeroChangeOffered(bool offered, HeroTypes current) override {
        offered ? Show(current) : Hide();
    }
    void Show(HeroTypes hero);
    void Hide();
};
