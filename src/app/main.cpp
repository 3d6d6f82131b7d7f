// ruvalife: the game's one program. Reads the command line, makes the engine and runs the
// game in a window or headless.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameScenes.h"
#include "app/InstallLayout.h"
#include "app/autoplay/AutoplayBot.h"
#include "art/Artwork.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/headless/HeadlessRunner.h"
#include "framework/file_system/FileManager.h"
#include "framework/helpers/MathHelpers.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"
#if defined(__EMSCRIPTEN__)
#include "engine/platform/web/WebRunner.h"
#elif defined(RUVA_HAS_DESKTOP)
#include "engine/platform/desktop/DesktopRunner.h"
#endif

namespace {

int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "ruvalife: %s\n", message.c_str());
    return status;
}

// The game's content: $RUVA_CONTENT when set, else the installed copy's, else the source tree's.
std::filesystem::path ContentFolder() {
    const char* dir = std::getenv("RUVA_CONTENT");
    return InstallLayout::ContentFolder(InstallLayout::ExecutableFolder(),
                                        dir != nullptr ? dir : "", RUVA_CONTENT_DIR);
}

bool MakeFolder(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        error = "cannot make the data folder " + dir.string() +
                (ec ? ": " + ec.message() : std::string());
        return false;
    }
    return true;
}

int RunHeadless(const CommandLine& options, engine::Engine& engine,
                const engine::InputRecording* replay) {
    engine::InputRecording record;
    record.seed = options.seed;
    record.frameTime = options.fixedDt;
    long frames = options.frames;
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
        const AutoplayReport report =
            bot.Run(options.frames < 0 ? AutoplayBot::kDefaultFrames : frames, recordTo);
        std::fputs((report.ToJson().dump(2) + "\n").c_str(), stdout);
        reachedEnd = report.theEnd;
    } else {
        engine::HeadlessRunner runner(engine.loop(), options.fixedDt);
        runner.Run(frames, replay, recordTo);
    }
    if (!options.record.empty() && !record.Save(options.record)) {
        return Fail("cannot write the recording " + options.record.string(), 1);
    }
    if (!options.dumpState.empty() &&
        !engine::StateDump::Write(options.dumpState, engine::SceneManager::GetActiveScene())) {
        return Fail("cannot write the state dump " + options.dumpState.string(), 1);
    }
    return reachedEnd ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        return Fail(error + " (see --help)", 2);
    }
    CommandLine options = *parsed;
    if (options.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("ruvalife %s\n", RUVA_VERSION);
        return 0;
    }
    if (!options.dataDir.empty() && !MakeFolder(options.dataDir, error)) {
        return Fail(error, 1);
    }
    std::optional<engine::InputRecording> replay;
    if (!options.replay.empty()) {
        replay = engine::InputRecording::Load(options.replay, error);
        if (!replay) {
            return Fail(error, 1);
        }
        if (!options.seedGiven) {
            options.seed = replay->seed;
        }
        options.fixedDt = replay->frameTime;
    }
    const std::filesystem::path levelFile =
        options.level.empty() ? ContentFolder() / "world1" / "level.json" : options.level;
    // The maze builder opens any file (a broken one read-only, with its error shown).
    const auto level = options.editor ? LevelData::LoadResult{} : LevelData::Load(levelFile);
    if (!options.editor && !level) {
        return Fail(level.error, 1);
    }
    engine::Engine engine({options.dataDir, {}, options.seed});
#ifdef __EMSCRIPTEN__
    // The page's language and touch screen go into the state of the run just made.
    engine::WebRunner::Prepare();
#endif
    // The game's own state starts afresh with the run, as the tests start theirs.
    RuvaLife::ResetProcessState();
    FileManager::SetFolder(&engine.dataFolder());
    if (!options.lang.empty()) {
        RuvaLife::SetLanguage(options.lang == "ru" ? GameLanguages::Russian
                                                   : GameLanguages::English);
    }
    if (options.editor) {
        GameScenes::RegisterEditor(levelFile);
        options.scene = GameScenes::kEditorScene;
    } else {
        GameScenes::Register(*level.data);
    }
    if (!engine::SceneManager::Has(options.scene)) {
        return Fail("no scene " + std::to_string(options.scene), 2);
    }
    engine::SceneManager::LoadScene(options.scene);
    engine::SceneManager::ApplyPending();
    if (options.headless) {
        return RunHeadless(options, engine, replay ? &*replay : nullptr);
    }
#if defined(__EMSCRIPTEN__) || defined(RUVA_HAS_DESKTOP)
    // What the window draws and plays; it lives as long as the runner.
    engine::AssetRegistry assets;
    art::Artwork::AddTo(assets);
#endif
#if defined(__EMSCRIPTEN__)
    return engine::WebRunner::Run(assets);
#elif defined(RUVA_HAS_DESKTOP)
    if (options.benchmarkFrames > 0) {
        return engine::DesktopRunner::Benchmark(assets, options.benchmarkFrames, std::cout);
    }
    return engine::DesktopRunner::Run(assets, "Ruva Life", options.frames, options.screenshot);
#else
    return Fail("this build has no window; run with --headless", 1);
#endif
}
