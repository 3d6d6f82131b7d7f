// Registers the builders of the game's scenes with the scene manager:
// 0 main menu, 1 story, 2 level, 3 world map.
#pragma once

class LevelData;

class GameScenes {
public:
    static void Register(const LevelData& level);
};
