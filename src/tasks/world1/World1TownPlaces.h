// The named places of world 1's town for its map, each marked by the task point the story
// sends a hero to there and named once a quest whose hint speaks of it has been opened.
#pragma once

#include <vector>

#include "tasks/TownPlace.h"

class World1TownPlaces {
public:
    static const std::vector<TownPlace>& All();
};
