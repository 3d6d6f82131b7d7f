// ruvalife: the game's one program. Reads the command line, makes the engine and runs the
// game in a window or headless.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameScenes.h"
#include "app/HelpText.h"
#include "app/InstallLayout.h"
#include "art/AppIcon.h"
#include "art/Artwork.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FileExchange.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/GameTexts.h"
#include "framework/file_system/FileManager.h"
#include "framework/helpers/MathHelpers.h"
#include "level/data/LevelData.h"
#include "state/GameState.h"
#include "state/RuvaLife.h"
#if defined(__EMSCRIPTEN__)
#include "engine/core/AccessibleUi.h"
#include "engine/platform/web/WebRunner.h"
#include "ui/widgets/SpokenLabels.h"
#else
#include "app/ToolModes.h"
#include "tools/MazeLevelFile.h"
#endif
#if defined(RUVA_HAS_DESKTOP)
#include <iostream>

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

// Where an exported save goes and an import is looked for: the player's home, where a file
// manager opens.
std::filesystem::path ExchangeFolder(const engine::DataFolder& data) {
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? std::filesystem::path(home) : data.root();
}

#if defined(RUVA_HAS_DESKTOP)
// The game's window as the desktop shows it: its class is the menu entry's StartupWMClass
// (packaging/io.github.ruvalife.desktop), its icons the menu's.
engine::WindowLook WindowLook() {
    engine::WindowLook look("Ruva Life");
    look.instance = "ruvalife";
    look.windowClass = "io.github.ruvalife";
    for (int size : {16, 24, 32, 48, 64, 128}) {
        look.icons.push_back(AppIcon::Draw(size, AppIcon::Kind::Rounded));
    }
    return look;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        return Fail(error + " (see --help)", 2);
    }
    CommandLine options = *parsed;
    if (options.help) {
        std::fputs(HelpText::Plain().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("ruvalife %s\n", RUVA_VERSION);
        return 0;
    }
    if (!options.dataDir.empty() && !MakeFolder(options.dataDir, error)) {
        return Fail(error, 1);
    }
#ifdef __EMSCRIPTEN__
    // The page leaves out the maintainers' modes.
    if (options.headless || options.editor || options.monkey || !options.replay.empty()) {
        return Fail("the browser build has no headless runs, random play or maze builder", 2);
    }
#else
    std::optional<engine::InputRecording> replay;
    if (!ToolModes::LoadReplay(options, replay, error)) {
        return Fail(error, 1);
    }
#endif
    GameTexts texts;
    if (!texts.Load(ContentFolder() / "texts", error)) {
        return Fail(error, 1);
    }
    const std::filesystem::path levelFile =
        options.level.empty() ? ContentFolder() / "world1" / "level.json" : options.level;
#ifndef __EMSCRIPTEN__
    // The maze builder opens any file (a broken one read-only, with its error shown).
    const auto level = options.editor ? LevelData::LoadResult{} : LevelData::Load(levelFile);
    if (!options.editor && !level) {
        return Fail(level.error, 1);
    }
    if (options.monkey) {
        return ToolModes::RunMonkey(options, *level.data, texts);
    }
#endif
    // The game's own state, made with the run as the tests make theirs; it outlives the
    // engine, so the scene's objects still find it as they go.
    GameState game;
    engine::Engine engine({options.dataDir, {}, options.seed});
    // A player's window shows warnings and errors only; the windowless runs keep the whole log.
    if (!options.headless) {
        engine::Log::SetMinLevel(engine::Log::Level::Warning);
    }
#ifdef __EMSCRIPTEN__
    // The page's language and touch screen go into the state of the run just made; the page
    // mirrors the shown buttons for screen readers under the game's names.
    engine::WebRunner::Prepare();
    engine::AccessibleUi::SetNaming(SpokenLabels::Naming());
#endif
    GameTexts::Use(&texts);
    FileManager::SetFolder(&engine.dataFolder());
    // One run writes a folder's saves; a second one plays on without saving, and says so.
    if (!options.editor) {
        engine.dataFolder().TakeWriterLock();
    }
    engine::FileExchange::SetFolder(ExchangeFolder(engine.dataFolder()));
    if (!options.lang.empty()) {
        RuvaLife::SetLanguage(options.lang == "ru" ? GameLanguages::Russian
                                                   : GameLanguages::English);
    }
#ifndef __EMSCRIPTEN__
    if (options.editor) {
        // Unless a file is named, the builder edits its own copy, never the shipped level.
        ToolModes::RegisterEditor(options.level.empty() ? MazeLevelFile::WorkingCopy(
                                                              engine.dataFolder().root(), levelFile)
                                                        : levelFile);
        options.scene = ToolModes::kEditorScene;
    }
#endif
#ifdef __EMSCRIPTEN__
    // The page's own level, checked by the tests, is read when the level is first built, so
    // the menu shows sooner.
    GameScenes::Register([levelFile] { return LevelData::Load(levelFile); });
#else
    if (!options.editor) {
        GameScenes::Register(*level.data);
    }
#endif
    if (!engine::SceneManager::Has(options.scene)) {
        return Fail("no scene " + std::to_string(options.scene), 2);
    }
    engine::SceneManager::LoadScene(options.scene);
    engine::SceneManager::ApplyPending();
#ifndef __EMSCRIPTEN__
    if (options.headless) {
        return ToolModes::RunHeadless(options, engine, replay ? &*replay : nullptr);
    }
#endif
#if defined(__EMSCRIPTEN__) || defined(RUVA_HAS_DESKTOP)
    // What the window draws and plays; it lives as long as the runner.
    engine::AssetRegistry assets;
    art::Artwork::AddTo(assets);
#endif
#if defined(__EMSCRIPTEN__)
    return engine::WebRunner::Run(assets);
#elif defined(RUVA_HAS_DESKTOP)
    if (options.benchmarkFrames > 0) {
        engine::BenchmarkPlan plan{options.benchmarkFrames, {},
                                   options.fixedDt,         options.screenshot,
                                   options.benchmarkWarmup, options.benchmarkCoverage};
        if (replay) {
            plan.script = replay->frames;
        }
        return engine::DesktopRunner::Benchmark(assets, plan, std::cout);
    }
    return engine::DesktopRunner::Run(assets, WindowLook(), options.frames, options.screenshot);
#else
    return Fail("this build has no window; run with --headless", 1);
#endif
}
