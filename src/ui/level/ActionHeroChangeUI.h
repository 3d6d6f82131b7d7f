// The hero-change button the HUD shows while the hero stands on a hero changer; it is bound
// to the HUD's HeroChangingDo.
#pragma once

#include "engine/core/Component.h"
#include "state/HeroTypes.h"

class LevelContoller;

class ActionHeroChangeUI : public engine::Component {
public:
    bool IsShowed = false;

    void SetController(LevelContoller* controller) { _controller = controller; }
    void Show(HeroTypes hero);
    void Hide();

private:
    LevelContoller* _controller = nullptr;
};
