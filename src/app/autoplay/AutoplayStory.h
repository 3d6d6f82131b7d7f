// The walkthrough of world 1 as the bot plays it: every task in story order with the hero
// who must start it and the street item he must carry there.
#pragma once

#include <cstddef>
#include <vector>

#include "state/HeroTypes.h"

struct AutoplayStep {
    int task = 0;
    HeroTypes hero = HeroTypes::Hero1;
    int episode = 1;
    // An item lying in the streets that the hero picks up on his way; 0 for none.
    int pickup = 0;
};

class AutoplayStory {
public:
    static const std::vector<AutoplayStep>& Steps();
    // The first step of an episode; the end of the list for an episode without steps.
    static std::size_t FirstStepOf(int episode);
};
