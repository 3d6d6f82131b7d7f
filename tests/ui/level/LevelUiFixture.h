// Test support for the level's interface: a level controller with a small quest script and
// the interface made by its builder, the intro already gone, and taps injected at a
// button's rectangle as a player would make them.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "engine/EventLog.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "level/LevelContoller.h"
#include "tasks/TaskController.h"
#include "ui/level/LevelUiPanels.h"

namespace leveluitest {

// A quest script whose dialogs are set by the test; it counts the dialogs it builds and the
// dialogs that come back ended.
class TestScript : public TaskController {
public:
    void Init(LevelContoller& level) override {
        TaskController::Init(level);
        _worldNum = 1;
    }
    TaskDialogData DoTaskDialog(TaskModel& /*task*/, HeroTypes /*hero*/) override {
        ++built;
        return next;
    }
    void AfterTaskDialog(TaskModel& /*task*/) override { ++ended; }
    std::string GetInventoryItemTitle(int itemIndex) override {
        return "item " + std::to_string(itemIndex);
    }
    TaskLevelTitles GetWorldTitles() override { return {"Sweet Town", "the first day"}; }

    TaskDialogData next;
    int built = 0;
    int ended = 0;
};

class LevelUiTest : public ::testing::Test {
protected:
    // Dialog, helper and action tasks of world 1's task table.
    static constexpr int kDialogTask = 6;
    static constexpr int kHelperTask = 16;
    static constexpr int kActionTask = 21;

    void SetUp() override;
    // Runs once the game state exists and before the level is built (settings, saved progress).
    virtual void BeforeLevel() {}
    void TearDown() override;

    void Frame(double seconds = 0.02);
    void Run(double seconds);
    // Presses and releases the pointer at the centre of the button under `object` (the
    // object itself or its first descendant with a UiButton); false when it is not on screen.
    bool Tap(const engine::GameObject& object);
    bool Tap(const engine::Component& component) { return Tap(component.gameObject()); }
    void TapAt(glm::vec2 working);
    void PressKey(engine::KeyCode key);
    static bool Shown(const engine::Component& component) {
        return component.gameObject().activeInHierarchy();
    }
    // A dialog of `lines` messages, alternating the hero (-1) and townsperson 1.
    static TaskDialogData Dialog(int lines, bool success = false);

    // Names of the clips the level played, in order.
    std::vector<std::string> Sounds() const;
    long SoundCount(const std::string& clip) const;

    enginetest::World world;
    engine::RecordingAudioBackend audio;
    // Scene indices the game asked to load.
    std::vector<int> loads;
    LevelContoller* level = nullptr;
    TestScript* script = nullptr;
    LevelUiPanels ui;
    // Cleared by fixtures that look at the intro itself.
    bool skipIntro = true;
};

}  // namespace leveluitest
