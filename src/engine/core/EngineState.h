// Every piece of mutable engine state, grouped by module: clock, input, screen, application,
// scenes, audio, analytics, preferences, gui, physics layers, log, prefabs, resources, state
// dump sections, the file exchange and the one random generator. The static facades (Time, Input,
// Screen...) read and write Current(): the running Engine's state, or the process default when no
// Engine exists. Clear() is the one place that puts it back to a fresh run.
#pragma once

#include <bitset>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/AccessibleUi.h"
#include "engine/core/Application.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/FileExchange.h"
#include "engine/core/Gui.h"
#include "engine/core/Haptics.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Log.h"
#include "engine/core/Physics.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/StateDump.h"
#include "engine/core/Texture.h"
#include "engine/core/Touch.h"

namespace engine {

class UiButton;

struct ClockState {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float fixedDelta = 0.02f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    long frameCount = 0;
    bool inFixedStep = false;
};

struct InputState {
    // What the player touched last: a key, or the pointer (mouse or finger).
    enum class Kind { None, Key, Pointer };
    std::set<KeyCode> held;
    std::set<KeyCode> down;
    std::set<KeyCode> up;
    bool pointerHeld = false;
    bool pointerDown = false;
    bool pointerUp = false;
    glm::vec2 pointer{0.0f};
    float wheel = 0.0f;
    std::vector<Touch> touches;
    Kind last = Kind::None;
    bool anyKey = false;  // a key went down at some time in this run
};

// Headless runs see a portrait phone screen of the working size.
struct ScreenState {
    int width = 768;
    int height = 1280;
    float dpi = 160.0f;
    Screen::Insets safeArea;
};

struct ApplicationState {
    SystemLanguage language = SystemLanguage::Unknown;
    std::function<void(const std::string&)> opener;
    bool quitRequested = false;
    std::string dataPath;
    bool mobile = false;
};

struct SceneState {
    struct Entry {
        std::string name;
        SceneManager::Builder builder;
    };
    std::map<int, Entry> builders;
    std::unique_ptr<Scene> active;
    std::optional<int> pending;
};

struct AudioState {
    float volume = 1.0f;
    AudioBackend* backend = nullptr;  // not owned; null plays through `silent`
    RecordingAudioBackend silent;
    int nextSourceId = 1;
};

struct AnalyticsState {
    std::filesystem::path file;  // empty: events are dropped
    bool failureLogged = false;
};

struct PreferencesState {
    Preferences* store = nullptr;  // not owned; null uses `memoryOnly`
    Preferences memoryOnly{std::filesystem::path{}};
};

// What the page mirrors of the shown buttons (AccessibleUi) and what it has asked for.
struct AccessibleUiState {
    AccessibleUi::Naming naming;
    std::vector<AccessibleButton> buttons;
    std::string language;
    int focusedId = 0;
    std::uint64_t version = 0;
    std::vector<int> presses;
    std::optional<int> pageFocus;
    std::vector<std::string> said;
};

struct GuiState {
    std::vector<Gui::Draw> draws;
    UiButton* pressed = nullptr;  // the button the pointer went down on
    UiButton* focused = nullptr;  // the button keys walk to and Return presses
    float textScale = 1.0f;       // see TextScale
    AccessibleUiState accessible;
};

struct PhysicsLayersState {
    std::bitset<Physics::kLayers * Physics::kLayers> ignored;
};

struct LogState {
    Log::Sink sink;  // empty: stderr
    Log::Level minLevel = Log::Level::Info;
};

struct PrefabState {
    std::map<std::string, PrefabRegistry::Builder> builders;
};

struct ResourcesState {
    std::map<std::string, TextureRef> textures;
};

struct StateDumpState {
    std::map<std::string, StateDump::Section> sections;
};

struct FileExchangeState {
    FileExchange::Backend backend;  // empty: the folder below
    std::filesystem::path folder;
    std::optional<FileExchange::Bytes> delivered;
};

struct HapticsState {
    Haptics::Motor motor;  // empty: the device has none, pulses are dropped
};

struct RandomState {
    std::mt19937 generator{1u};
};

struct EngineState {
    EngineState() = default;
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;
    // The scene goes first, while the services its objects use in OnDestroy still exist.
    ~EngineState() { scenes.active.reset(); }

    // Back to a fresh run: the scene is dropped first, then every module takes its defaults.
    void Clear();

    // The running Engine's state, or Default() when no Engine exists.
    static EngineState& Current();
    // The process-wide state of code that runs without an Engine.
    static EngineState& Default();

    ClockState clock;
    InputState input;
    ScreenState screen;
    ApplicationState application;
    AudioState audio;
    AnalyticsState analytics;
    PreferencesState preferences;
    GuiState gui;
    PhysicsLayersState physicsLayers;
    LogState log;
    PrefabState prefabs;
    ResourcesState resources;
    StateDumpState dump;
    RandomState random;
    FileExchangeState fileExchange;
    HapticsState haptics;
    SceneState scenes;
};

}  // namespace engine
