#include "app/monkey/MonkeyRun.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/GameScenes.h"
#include "app/ToolModes.h"
#include "app/autoplay/AutoplayBot.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/GameTexts.h"
#include "framework/file_system/FileManager.h"
#include "framework/helpers/MathHelpers.h"
#include "state/GameState.h"
#include "state/RuvaLife.h"

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
// About the frames the walkthrough bot needs for the whole story; a run part-way through
// starts at a seeded point inside it.
constexpr long kWalkthroughSpan = 59000;

int ActiveIndex() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene != nullptr ? scene->buildIndex() : -1;
}

}  // namespace

nlohmann::json MonkeyReport::ToJson() const {
    nlohmann::json out = {{"seed", seed},
                          {"frames", frames},
                          {"walkthroughFrames", walkthroughFrames},
                          {"restarts", restarts},
                          {"sceneChanges", sceneChanges},
                          {"scenesSeen", scenesSeen},
                          {"peakObjects", peakObjects},
                          {"ok", !failure.has_value()}};
    if (failure) {
        out["failure"] = *failure;
    }
    return out;
}

MonkeyRun::MonkeyRun(const LevelData& level, const GameTexts& texts, std::filesystem::path dataDir,
                     std::uint32_t seed)
    : _level(level), _texts(texts), _dataDir(std::move(dataDir)), _hand(seed) {
    _report.seed = seed;
    std::error_code ec;
    std::filesystem::create_directories(_dataDir, ec);
}

MonkeyRun::~MonkeyRun() {
    _engine.reset();
    _game.reset();
}

MonkeyReport MonkeyRun::Play(long frames) {
    // A folder with saves is played from them; on an empty one a quarter of the runs start a
    // new game, the rest part-way through the story.
    const bool hadSaves = std::filesystem::exists(_dataDir / RuvaLife::kUserStateFile) ||
                          std::filesystem::exists(_dataDir / RuvaLife::kGlobalFile);
    Start(RuvaLife::kMenuScene);
    if (!hadSaves && _walkthrough && _hand.Below(4) != 0) {
        _report.walkthroughFrames = 1 + _hand.Below(static_cast<int>(kWalkthroughSpan));
        AutoplayBot(_engine->loop(), kFrameTime).Run(_report.walkthroughFrames);
        _watch.SceneChanged();
    }
    while (_report.frames < frames && !_watch.failure()) {
        Mischief();
        for (const engine::InputFrame& input :
             _hand.Gesture(*engine::SceneManager::GetActiveScene())) {
            Frame(input);
        }
    }
    if (!_watch.failure()) {
        LeadOn();
    }
    _watch.CheckSaves(_report.frames);
    if (!_report.failure) {
        _report.failure = _watch.failure();
    }
    _report.peakObjects = _watch.peakObjects();
    return _report;
}

void MonkeyRun::Start(int scene) {
    // A program restart: the game run goes with its engine, and both start afresh.
    _engine.reset();
    _game.reset();
    _game = std::make_unique<GameState>();
    _engine = std::make_unique<engine::Engine>(engine::EngineSettings{_dataDir, {}, _report.seed});
    GameTexts::Use(&_texts);
    FileManager::SetFolder(&_engine->dataFolder());
    MathHelpers::Rnd().seed(_report.seed + static_cast<unsigned>(_report.restarts));
    GameScenes::Register(_level);
    engine::SceneManager::LoadScene(scene);
    engine::SceneManager::ApplyPending();
    _paused = false;
    _watch.SceneChanged();
}

// The program is closed mid-whatever and opened again on the same folder: mostly at its main
// menu, else straight into a scene as its start option allows (the only way to the map).
void MonkeyRun::Restart() {
    ++_report.restarts;
    _watch.CheckSaves(_report.frames);
    Start(_hand.Chance(0.5) ? RuvaLife::kMenuScene : _hand.Below(ToolModes::kEditorScene));
}

void MonkeyRun::Frame(const engine::InputFrame& input) {
    if (engine::Application::quitRequested()) {
        Restart();
    }
    _engine->loop().Frame(kFrameTime, input);
    ++_report.frames;
    const int scene = ActiveIndex();
    if (scene != _lastScene) {
        ++_report.sceneChanges;
        _lastScene = scene;
        if (std::find(_report.scenesSeen.begin(), _report.scenesSeen.end(), scene) ==
            _report.scenesSeen.end()) {
            _report.scenesSeen.push_back(scene);
        }
    }
    if (_report.frames % 8 == 0) {
        _watch.AfterFrame(engine::SceneManager::GetActiveScene(), _report.frames);
    }
    if (_report.frames % kSaveCheckFrames == 0) {
        _watch.CheckSaves(_report.frames);
    }
    if (_onEvery && _report.frames % _every == 0) {
        _onEvery(_report.frames);
    }
}

// Now and then, between gestures: the app goes to the background and back, the player
// switches language or steering, or the program is restarted.
void MonkeyRun::Mischief() {
    const int roll = _hand.Below(1000);
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (roll < 15 && scene != nullptr) {
        _paused = !_paused;
        scene->SendApplicationPause(_paused);
    } else if (roll < 22) {
        RuvaLife::SetLanguage(_hand.Chance(0.5) ? GameLanguages::Russian : GameLanguages::English);
    } else if (roll < 29) {
        RuvaLife::SetControls(_hand.Chance(0.5) ? RuvaLife::ControlTypes::Dynamic
                                                : RuvaLife::ControlTypes::Stopper);
    } else if (roll < 33) {
        Restart();
    }
}

// A player who wants to move on taps shown buttons (or the back key) and reaches another
// scene within a bounded number of frames.
void MonkeyRun::LeadOn() {
    if (_paused) {
        _paused = false;
        engine::SceneManager::GetActiveScene()->SendApplicationPause(false);
    }
    const int from = ActiveIndex();
    const long start = _report.frames;
    while (ActiveIndex() == from && _report.frames - start < kLeadOnFrames && !_watch.failure()) {
        for (const engine::InputFrame& input :
             _hand.LeadOn(*engine::SceneManager::GetActiveScene())) {
            Frame(input);
        }
    }
    if (ActiveIndex() == from && !_watch.failure()) {
        _report.failure = "frame " + std::to_string(_report.frames) + ": taps on the shown " +
                          "buttons did not lead out of scene " + std::to_string(from);
    }
}
