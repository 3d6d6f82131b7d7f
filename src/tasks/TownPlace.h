// A named place of a world's town for its map: the text key of its name, the task whose point
// marks it, and the big quests whose hints name it, so it shows on the map once the story
// has named it.
#pragma once

#include <cstdint>
#include <vector>

struct TownPlace {
    const char* name = "";
    int task = 0;
    std::vector<std::int16_t> namedBy;
};
