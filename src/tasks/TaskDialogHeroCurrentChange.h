// A dialog outcome's switch of the hero the player controls (and the camera follows).
#pragma once

#include "state/HeroTypes.h"

struct TaskDialogHeroCurrentChange {
    void Change(HeroTypes currentHero) {
        HasChanges = true;
        CurrentHero = currentHero;
    }

    bool HasChanges = false;
    HeroTypes CurrentHero = HeroTypes::Hero1;
};
