// Registers the builders of the game's scenes with the scene manager:
// 0 main menu, 1 story, 2 level, 3 world map.
#pragma once

#include <functional>

#include "level/data/LevelData.h"

class GameScenes {
public:
    static void Register(const LevelData& level);
    // The same with the level read when it is first built, for a start that should show the
    // menu as soon as it can.
    static void Register(std::function<LevelData::LoadResult()> readLevel);
};
