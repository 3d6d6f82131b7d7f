// Registers the builders of the game's scenes with the scene manager:
// 0 main menu, 1 story, 2 level, 3 world map.
#pragma once

#include <filesystem>

class LevelData;

class GameScenes {
public:
    // The maze builder's scene; never reached from the game's own scenes.
    static constexpr int kEditorScene = 4;

    static void Register(const LevelData& level);
    // The maze builder on `levelFile` (--editor).
    static void RegisterEditor(const std::filesystem::path& levelFile);
};
