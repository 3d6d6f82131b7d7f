// One random-play run: the real game on a data folder, from the saves it holds, else from a
// new game or part-way through the story (the walkthrough bot plays a seeded share first), played
// by a seeded random hand for a number of frames, with pauses and resumes, language and control
// changes and program restarts (a new engine on the same folder) mixed in. The same seed plays the
// same run. Checks run as it plays (MonkeyWatch); the run stops at the first broken rule.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/monkey/MonkeyHand.h"
#include "app/monkey/MonkeyWatch.h"

namespace engine {
class Engine;
}
class GameTexts;
struct GameState;
class LevelData;

struct MonkeyReport {
    std::uint32_t seed = 0;
    long frames = 0;
    long walkthroughFrames = 0;  // frames the bot played before the hand took over
    int restarts = 0;
    int sceneChanges = 0;
    std::vector<int> scenesSeen;  // every scene index reached, once each
    std::size_t peakObjects = 0;
    std::optional<std::string> failure;

    nlohmann::json ToJson() const;
};

class MonkeyRun {
public:
    // Frames between save-file checks.
    static constexpr long kSaveCheckFrames = 500;
    // Frames a player who wants to move on may need to reach another scene.
    static constexpr long kLeadOnFrames = 20000;

    // `level` and `texts` must outlive the run; `dataDir` is made when missing.
    MonkeyRun(const LevelData& level, const GameTexts& texts, std::filesystem::path dataDir,
              std::uint32_t seed);
    // Ends the last game run and its engine.
    ~MonkeyRun();

    // Runs on an empty folder start a new game, without the walkthrough's head start.
    void NoWalkthrough() { _walkthrough = false; }
    // Called with the frame count after every `every` frames played (for soak figures).
    void OnEvery(long every, std::function<void(long)> call) {
        _every = every;
        _onEvery = std::move(call);
    }

    // Plays `frames` frames of random input, then checks that purposeful taps lead to
    // another scene. The last engine runs until the run ends.
    MonkeyReport Play(long frames);

private:
    void Start(int scene);
    void Restart();
    void Frame(const engine::InputFrame& input);
    void Mischief();
    void LeadOn();

    const LevelData& _level;
    const GameTexts& _texts;
    std::filesystem::path _dataDir;
    MonkeyHand _hand;
    MonkeyWatch _watch;
    MonkeyReport _report;
    // The game run outlives its engine, so the scene's objects still find it as they go.
    std::unique_ptr<GameState> _game;
    std::unique_ptr<engine::Engine> _engine;
    int _lastScene = -1;
    bool _paused = false;
    bool _walkthrough = true;
    long _every = 0;
    std::function<void(long)> _onEvery;
};
