// Every piece of mutable game state, grouped by concern: the progress records, the player's
// settings, the save set and its notices, the progress guard, the story gallery, the rating,
// the application shell, the maze builder's numbers, what the layers above keep in types of
// their own, and the framework's own state. The game's
// facades (RuvaLife, ProgressGuard, SaveNotices...) read and write Current(): the running
// game's state, or the process default when no game runs. The program makes one beside its
// Engine; making one starts a fresh game run, and Clear() is the one place that resets it.
#pragma once

#include <any>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/FrameworkState.h"
#include "framework/GameLife.h"
#include "state/RuvaLife.h"

struct ProgressState {
    RuvaLifeGlobalData global;
    UserStateData user = UserStateData::DefaultUser();
    TaskData tasks;
    RuvaBigQuests quests;
};

struct SettingsState {
    GameLanguages language = GameLanguages::English;
    bool sound = true;
    bool music = true;
    RuvaLife::ControlTypes control = RuvaLife::ControlTypes::Dynamic;
};

struct SavesState {
    SaveSet set = RuvaLife::MakeSaveSet();
    bool newer = false;       // this run read saves of a newer version and writes none
    bool heldLogged = false;  // the held saves have been reported in the log
};

struct NoticesState {
    std::optional<SaveNotices::Trouble> untold;
    std::optional<SaveNotices::Trouble> told;
};

// One fingerprint per progress record, in ProgressGuard::Record order.
struct GuardState {
    std::array<std::vector<int>, 3> prints;
    std::array<bool, 3> taken{};
    int milestones = 0;
    int keptQuestsDone = 0;
    int keptMoney = 0;
};

struct GalleryState {
    int replay = 0;  // the story page shown again, 0 when none
};

struct RatingState {
    int lastLevelOnMap = 99999;
    bool showed = false;
    std::string storeUrl;  // where the map's rate button sends the player; empty: nowhere
};

struct ShellState {
    bool inited = false;
    ::GameLife life;
};

// The numbers the maze builder gives its next checkpoint and next other object.
struct BuilderState {
    int stopPointNum = 0;
    int jumpPointNum = 0;
};

// What a layer above keeps for the run in a type of its own (the level's kinds added at run
// time, the level builder's steps for them), each under the name of its owner.
struct ExtensionsState {
    std::map<std::string, std::any> byName;
};

struct GameState {
    // A fresh game run, in use until it is destroyed (the process default is cleared too).
    GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;
    // Clears the run and puts back the state in use before it.
    ~GameState();

    // Back to a fresh run: every concern takes its defaults.
    void Clear();

    // The running game's state, or Default() when no game runs.
    static GameState& Current();
    // The process-wide state of code that runs without a game.
    static GameState& Default();

    // This run's framework state, put in use for the framework's helpers while the run is.
    FrameworkState framework;
    ProgressState progress;
    SettingsState settings;
    SavesState saves;
    NoticesState notices;
    GuardState guard;
    GalleryState gallery;
    RatingState rating;
    ShellState shell;
    BuilderState builder;
    ExtensionsState extensions;

    // The run's value of type T under `name`, made on first use.
    template <class T>
    T& Extension(const std::string& name) {
        std::any& slot = extensions.byName[name];
        if (!slot.has_value()) {
            slot = T{};
        }
        return std::any_cast<T&>(slot);
    }

private:
    struct ProcessDefault {};
    explicit GameState(ProcessDefault);

    GameState* _before = nullptr;
    FrameworkState* _frameworkBefore = nullptr;
};
