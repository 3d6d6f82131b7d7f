// One run of the game: its data folder, preference store, game loop and the engine state
// every facade reads. Making an Engine starts a fresh run (the process default state is
// cleared too); destroying it tears the run down. The game reaches it through Current().
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/DataFolder.h"
#include "engine/core/EngineState.h"
#include "engine/core/GameLoop.h"
#include "engine/core/Preferences.h"

namespace engine {

struct EngineSettings {
    std::filesystem::path dataDir;    // empty: DataFolder::DefaultRoot()
    std::filesystem::path prefsFile;  // empty: "prefs.txt" in the data folder
    std::uint32_t seed = 1;
};

class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    DataFolder& dataFolder() { return _data; }
    Preferences& preferences() { return _prefs; }
    GameLoop& loop() { return _loop; }
    EngineState& state() { return _state; }

    // The running engine; null before one is made and after it is gone.
    static Engine* Current() { return _current; }

private:
    DataFolder _data;
    Preferences _prefs;
    GameLoop _loop;
    EngineState _state;  // after the services it points at, so it goes before them
    static inline Engine* _current = nullptr;
};

}  // namespace engine
