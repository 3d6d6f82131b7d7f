// The program's modes for maintainers, built for this machine only (never into the page): the
// maze builder's scene and the windowless runs (recorded input, the walkthrough bot, random
// play).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/headless/InputRecording.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine
class GameTexts;
class LevelData;

class ToolModes {
public:
    // The maze builder's scene; never reached from the game's own scenes.
    static constexpr int kEditorScene = 4;

    // The maze builder on `levelFile` (--editor).
    static void RegisterEditor(const std::filesystem::path& levelFile);
    // The builder's scene on `levelFile`, with its play-test: P plays the level in the game's
    // own scenes, and the round's end leads back here.
    static std::function<void(engine::Scene&)> EditorScene(const std::filesystem::path& levelFile);

    // Reads --replay into `replay` and takes its seed (unless one was given) and frame time;
    // false with `error` filled when the file is unreadable. No --replay: true, nothing read.
    static bool LoadReplay(CommandLine& options, std::optional<engine::InputRecording>& replay,
                           std::string& error);

    // Runs the loaded scene without a window: the replay or the walkthrough bot, then writes
    // the recording and state dump asked for. Exit status: 0, 1 on a write failure, 3 when
    // the bot did not reach the end.
    static int RunHeadless(const CommandLine& options, engine::Engine& engine,
                           const engine::InputRecording* replay);

    // Random play on engines of its own in --data-dir (refused without one, exit status 2,
    // so it never plays on real saves); prints the report. Exit status 4 when a rule broke.
    static int RunMonkey(const CommandLine& options, const LevelData& level,
                         const GameTexts& texts);
};
