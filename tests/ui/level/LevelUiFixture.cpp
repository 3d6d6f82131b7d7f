/*
 * Builds a level with its interface inside a test world and drives it frame by frame. SetUp
 * prepares the state, lets the derived fixture adjust it through BeforeLevel, then builds the
 * scene and steps past the intro unless told not to. Time moves through world.Frame, and taps and
 * keys enter as the input of such a frame, so they take the same path as real input. Results are
 * read from the panels, from the scene indices gathered in loads and from the calls kept by the
 * recording audio backend. TearDown undoes the scene registrations and the file folder, which are
 * set through static calls and would outlast the fixture.
 */
#include "ui/level/LevelUiFixture.h"

#include "engine/core/Application.h"
#include "engine/core/AudioClip.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/InputFrame.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiRect.h"
#include "framework/file_system/FileManager.h"
#include "level/LevelRefsFixture.h"
#include "state/RuvaLife.h"
#include "ui/level/LevelUiBuilder.h"

namespace leveluitest {

void LevelUiTest::SetUp() {
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    engine::AudioListener::UseBackend(&audio);
    FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
    RuvaLife::Init();
    BeforeLevel();
    // The callback builds nothing and just notes the index, so tests can compare loads with the
    // scenes they expect. The index is captured by value because the loop variable ends with each
    // pass.
    for (int index : {RuvaLife::kMenuScene, RuvaLife::kLevelScene}) {
        engine::SceneManager::Register(index, "Scene",
                                       [this, index](engine::Scene&) { loads.push_back(index); });
    }
    engine::Scene& scene = world.scene();
    scene.BeginBuild();
    engine::GameObject& scriptObject = scene.CreateObject("TaskController");
    script = &scriptObject.AddComponent<TestScript>();
    // Eleven pictures numbered from 0, so a picture's name tells which item index was drawn.
    script->InventoryItemsPics = {"pic-0", "pic-1", "pic-2", "pic-3", "pic-4", "pic-5",
                                  "pic-6", "pic-7", "pic-8", "pic-9", "pic-10"};
    engine::GameObject& levelObject = scene.CreateObject("LevelController");
    levelObject.AddComponent<engine::AudioSource>();
    level = &levelObject.AddComponent<LevelContoller>();
    leveltest::FillRequiredRefs(scene, *level);
    // The clips get known names, which is what lets SoundCount("tick") find them later.
    level->AudioHurryUp = engine::MakeClip("hurry");
    level->AudioTimeTick = engine::MakeClip("tick");
    level->AudioMoneySpend = engine::MakeClip("money");
    level->TaskController = script;
    ui = LevelUiBuilder::Build(scene, *level);
    scene.EndBuild();
    Frame();
    if (skipIntro) {
        // 85 frames, enough to outlast the 1.6 s intro, so the test body starts with the level
        // running.
        Run(1.7);
    }
}

void LevelUiTest::TearDown() {
    engine::SceneManager::Reset();
    FileManager::SetFolder(nullptr);
}

std::vector<std::string> LevelUiTest::Sounds() const {
    std::vector<std::string> clips;
    for (const auto& call : audio.calls) {
        // Other kinds of backend call are left out, so the list holds one-shot plays alone.
        if (call.what == "oneshot") {
            clips.push_back(call.clip);
        }
    }
    return clips;
}

long LevelUiTest::SoundCount(const std::string& clip) const {
    return enginetest::Count(Sounds(), clip);
}

void LevelUiTest::Frame(double seconds) {
    world.Frame(seconds);
}

void LevelUiTest::Run(double seconds) {
    // Rounds up to whole frames: 0.1 gives five, 0.03 gives two, and 0 gives none. The small
    // margin stops rounding in the repeated addition from adding a frame.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.02) {
        Frame();
    }
}

void LevelUiTest::TapAt(glm::vec2 working) {
    // Working units (top-left origin) to screen pixels (bottom-left origin).
    const float scale = static_cast<float>(engine::Screen::width()) / 768.0f;
    // A tap takes two frames, held and then let go at the same point. On a 768 by 1280 screen the
    // scale is 1, so working point (384, 100) becomes pixel (384, 1180).
    engine::InputFrame press;
    press.pointerHeld = true;
    press.pointerPosition = {working.x * scale,
                             static_cast<float>(engine::Screen::height()) - working.y * scale};
    world.Frame(0.02, press);
    engine::InputFrame release;
    release.pointerPosition = press.pointerPosition;
    world.Frame(0.02, release);
}

bool LevelUiTest::Tap(const engine::GameObject& object) {
    const engine::UiButton* button = object.GetComponentInChildren<engine::UiButton>();
    if (button == nullptr) {
        return false;
    }
    // The rectangle is x, y, width and height: {100, 200, 80, 40} is tapped at (140, 220).
    const glm::vec4 r = button->gameObject().GetComponent<engine::UiRect>()->WorldRect();
    TapAt({r.x + r.z / 2.0f, r.y + r.w / 2.0f});
    return true;
}

void LevelUiTest::PressKey(engine::KeyCode key) {
    engine::InputFrame input;
    // The key is in this one frame's input, so a call stands for a single press.
    input.pressed = {key};
    world.Frame(0.02, input);
}

TaskDialogData LevelUiTest::Dialog(int lines, bool success) {
    TaskDialogData dialog;
    for (int i = 0; i < lines; ++i) {
        dialog.AddDialogMsg(i % 2 == 0 ? -1 : 1, "line " + std::to_string(i));
    }
    dialog.IsSuccess = success;
    return dialog;
}

}  // namespace leveluitest
