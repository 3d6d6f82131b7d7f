// The story of world 1 as a player is guided through it: every step in order, each with the
// test of the records that tells it is done, so the next step is the first one not yet done.
#pragma once

#include <optional>

#include "tasks/StoryStep.h"

class World1StoryGuide {
public:
    // The next step of the episode in the records; none once the episode's steps are done.
    static std::optional<StoryStep> Next();
};
