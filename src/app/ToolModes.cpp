/*
 * Sets up the maze builder's scene and carries out the windowless runs, turning their results into
 * exit statuses. Reports go to stdout as JSON and errors to stderr, so a script can read the one
 * without the other. LoadReplay changes the options, so it has to come before anything that uses
 * their seed or frame time, RunHeadless included.
 */
#include "app/ToolModes.h"

#include <cstdio>
#include <iostream>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/monkey/MonkeyRun.h"
#include "app/monkey/MonkeySoak.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/headless/HeadlessRunner.h"
#include "state/RuvaLife.h"
#include "tools/MazeEditor.h"

namespace {

int Fail(const std::string& message, int status = 1) {
    std::fprintf(stderr, "ruvalife: %s\n", message.c_str());
    return status;
}

}  // namespace

void ToolModes::RegisterEditor(const std::filesystem::path& levelFile) {
    engine::SceneManager::Register(kEditorScene, "MazeEditor", EditorScene(levelFile));
}

// A play-test: the game's scenes on the builder's copy, every way out of the round (menu,
// story, map) leading back to the builder.
std::function<void(engine::Scene&)> ToolModes::EditorScene(const std::filesystem::path& levelFile) {
    // The path is captured by value here and in the inner callback, because both outlive the
    // reference passed in.
    return [levelFile](engine::Scene& scene) {
        MazeEditor::BuildScene(scene, levelFile, [levelFile](const std::filesystem::path& play) {
            // Loaded before anything is registered: on a bad file the error is logged and the
            // builder stays as it was.
            const auto level = LevelData::Load(play);
            if (!level) {
                engine::Log::Error(level.error);
                return;
            }
            // This registers scenes 0 to 3, and the loop then puts the builder on 0, 1 and 3. In
            // the other order the game's own scenes would take those places back.
            GameScenes::Register(*level.data);
            for (int back : {0, 1, 3}) {
                engine::SceneManager::Register(back, "MazeEditor", EditorScene(levelFile));
            }
            engine::SceneManager::LoadScene(2);
        });
    };
}

bool ToolModes::LoadReplay(CommandLine& options, std::optional<engine::InputRecording>& replay,
                           std::string& error) {
    if (options.replay.empty()) {
        return true;
    }
    replay = engine::InputRecording::Load(options.replay, error);
    if (!replay) {
        return false;
    }
    if (!options.seedGiven) {
        options.seed = replay->seed;
    }
    // The recording's frame time wins even over --fixed-dt, since its inputs were made for frames
    // of that length.
    options.fixedDt = replay->frameTime;
    return true;
}

int ToolModes::RunHeadless(const CommandLine& options, engine::Engine& engine,
                           const engine::InputRecording* replay) {
    engine::InputRecording record;
    record.seed = options.seed;
    record.frameTime = options.fixedDt;
    long frames = options.frames;
    // Negative means --frames was not given: a replay of 900 frames then runs for 900, and without
    // a replay it is 600. --frames 0 is taken at its word.
    if (frames < 0) {
        frames = replay != nullptr ? static_cast<long>(replay->frames.size()) : 600;
    }
    engine::InputRecording* recordTo = options.record.empty() ? nullptr : &record;
    bool reachedEnd = true;
    if (options.autoplay) {
        // The walkthrough bot plays instead of the recording; the frame count is its budget.
        AutoplayBot bot(engine.loop(), options.fixedDt,
                        options.control == "dynamic" ? RuvaLife::ControlTypes::Dynamic
                                                     : RuvaLife::ControlTypes::Stopper);
        // Tests the option again, because `frames` already holds the default meant for the plain
        // run.
        const AutoplayReport report =
            bot.Run(options.frames < 0 ? AutoplayBot::kDefaultFrames : frames, recordTo);
        std::fputs((report.ToJson().dump(2) + "\n").c_str(), stdout);
        reachedEnd = report.theEnd;
    } else {
        engine::HeadlessRunner runner(engine.loop(), options.fixedDt);
        runner.Run(frames, replay, recordTo);
    }
    // Both files are written before the bot's result is returned, so a run that fell short still
    // leaves them behind. A failed write gives 1 even when the bot would have given 3.
    if (!options.record.empty() && !record.Save(options.record)) {
        return Fail("cannot write the recording " + options.record.string());
    }
    if (!options.dumpState.empty() &&
        !engine::StateDump::Write(options.dumpState, engine::SceneManager::GetActiveScene())) {
        return Fail("cannot write the state dump " + options.dumpState.string());
    }
    return reachedEnd ? 0 : 3;
}

int ToolModes::RunMonkey(const CommandLine& options, const LevelData& level,
                         const GameTexts& texts) {
    if (options.dataDir.empty()) {
        return Fail("--monkey needs --data-dir: random play must not touch real saves", 2);
    }
    MonkeyRun run(level, texts, options.dataDir, options.seed);
    std::optional<MonkeySoak> soak;
    if (options.soakEvery > 0) {
        soak.emplace(std::cerr);
        // The callback refers to `soak`, which therefore has to live until Play has returned.
        run.OnEvery(options.soakEvery, [&soak](long frames) { soak->Note(frames); });
    }
    const MonkeyReport report = run.Play(options.frames < 0 ? 20000 : options.frames);
    std::fputs((report.ToJson().dump(2) + "\n").c_str(), stdout);
    return report.failure ? 4 : 0;
}
