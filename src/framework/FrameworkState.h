// Every piece of mutable state of the framework's helpers: the screen scale, the gesture
// reading, the folder the save files are in and the texts in use. The helpers read and write
// Current(): the running game's (its GameState holds one and puts it in use), or the process
// default when no game runs. Clear() is the one place that puts it back to a fresh run.
#pragma once

namespace engine {
class DataFolder;
}
class GameTexts;

struct DisplayState {
    float screenScale = 0.0f;  // pixels per working unit; 0 until first computed
};

struct GestureState {
    float swipeTolerance = 20.0f;
    bool inMove = false;  // a move has been reported and the touch has not ended since
};

struct FileState {
    engine::DataFolder* folder = nullptr;  // not owned; null: saves and loads do nothing
};

struct TextsState {
    const GameTexts* texts = nullptr;  // not owned; null: every text shows as its key
};

struct FrameworkState {
    FrameworkState() = default;
    FrameworkState(const FrameworkState&) = delete;
    FrameworkState& operator=(const FrameworkState&) = delete;

    void Clear();

    // The running game's state, or Default() when no game runs.
    static FrameworkState& Current();
    // The process-wide state of code that runs without a game.
    static FrameworkState& Default();
    // Puts `running` in use (null: the default again); returns the one in use before.
    static FrameworkState* Use(FrameworkState* running);

    DisplayState display;
    GestureState gestures;
    FileState files;
    TextsState texts;
};
