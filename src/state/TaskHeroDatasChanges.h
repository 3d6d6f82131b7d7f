// The hero under the player's control and one recorded placement per hero, as the progress
// record keeps them for the next level start.
#pragma once

#include "state/HeroTypes.h"
#include "state/TaskDialogHeroChanges.h"

class TaskHeroDatasChanges {
public:
    explicit TaskHeroDatasChanges(HeroTypes currentHeroPlay) : CurrentHeroPlay(currentHeroPlay) {}

    HeroTypes CurrentHeroPlay;
    TaskDialogHeroChanges Hero1Changes;
    TaskDialogHeroChanges Hero2Changes;
};
