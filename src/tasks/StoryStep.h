// The step that moves a world's story on: the task to start, the hero who must start it, the
// big quest it serves and the key of the hint that names it, for the HUD's pointer and log.
#pragma once

#include <cstdint>

#include "state/HeroTypes.h"

struct StoryStep {
    int task = 0;
    HeroTypes hero = HeroTypes::Hero1;
    // The big quest whose row of the quest log shows the hint; -1 for none yet open.
    std::int16_t quest = -1;
    const char* hint = "";
};
