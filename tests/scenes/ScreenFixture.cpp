/*
 * Runs the game's screens without a window's input or a real sound device: SetUp points audio,
 * analytics, links and saves at recorders and a temporary folder, then registers the scenes. Open
 * switches scene at once, and Frame and Run move time on. Taps are turned from working units into
 * pixels and fed to the engine as input frames. Tap looks only at objects on screen, while
 * SpriteOf and TextOf go through FindAny and reach hidden ones too.
 */
#include "scenes/ScreenFixture.h"

#include <fstream>

#include "app/scenes/MapSceneBuilder.h"
#include "app/scenes/MenuSceneBuilder.h"
#include "app/scenes/StorySceneBuilder.h"
#include "engine/core/Analytics.h"
#include "engine/core/Application.h"
#include "engine/core/AudioSource.h"
#include "engine/core/InputFrame.h"
#include "engine/core/Screen.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "framework/file_system/FileManager.h"
#include "state/RuvaLife.h"

namespace screentest {
namespace {

// The object at `path` below the scene's roots, shown or hidden.
engine::GameObject* FindAny(engine::Scene& scene, const std::string& path) {
    // For "PanelOptions/MusicBtn/Caption" the first part is "PanelOptions" and the rest goes to
    // FindChild. Without a slash, substr up to npos yields the whole path.
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (const auto& object : scene.objects()) {
        if (object->destroyed() || object->name() != first) {
            continue;
        }
        if (slash == std::string::npos) {
            return object.get();
        }
        // A matching name without the wanted child does not end the search; a later object of the
        // same name may have it.
        if (engine::GameObject* child = object->FindChild(path.substr(slash + 1))) {
            return child;
        }
    }
    return nullptr;
}

glm::vec2 ToPixels(glm::vec2 working) {
    // Working units are 768 wide with y running down, pixels have y running up. On a 384 x 512
    // screen the scale is 0.5, so (384, 702) becomes (192, 512 - 351 = 161).
    const float scale = static_cast<float>(engine::Screen::width()) / 768.0f;
    return {working.x * scale, static_cast<float>(engine::Screen::height()) - working.y * scale};
}

}  // namespace

void ScreenTest::SetUp() {
    // A fixed language keeps the expected texts independent of the machine running the tests.
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    engine::Application::SetUrlOpener(
        [this](const std::string& url) { openedUrls.push_back(url); });
    engine::AudioListener::UseBackend(&audio);
    engine::Analytics::SetFile(DataFile("analytics.jsonl"));
    // Must be set before Init below, which reads the saves from this folder.
    FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
    // The game state exists before the first scene, so tests can set progress up first.
    RuvaLife::Init();
    engine::SceneManager::Register(RuvaLife::kMenuScene, "Menu", MenuSceneBuilder::Build);
    engine::SceneManager::Register(RuvaLife::kStoryScene, "Story", StorySceneBuilder::Build);
    engine::SceneManager::Register(RuvaLife::kLevelScene, "Level",
                                   [this](engine::Scene&) { levelLoads.push_back(1); });
    engine::SceneManager::Register(kMapScene, "WorldMap", MapSceneBuilder::Build);
}

void ScreenTest::TearDown() {
    // The scene goes first, while the audio backend it plays through still exists.
    engine::SceneManager::Reset();
    _rerun.reset();
}

void ScreenTest::NewGameRun() {
    // The old state is destroyed before the new one is built; assignment alone would construct the
    // new one while the old still existed.
    _rerun.reset();
    _rerun = std::make_unique<gametest::FreshGame>();
}

void ScreenTest::Open(int index) {
    engine::SceneManager::LoadScene(index);
    // LoadScene only requests the change; this carries it out now.
    engine::SceneManager::ApplyPending();
    Frame();
}

void ScreenTest::Frame(double seconds) {
    world.Frame(seconds);
}

void ScreenTest::Run(double seconds) {
    // The small margin keeps rounding in the sum from adding a frame: Run(0.1) gives exactly 5
    // frames.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.02) {
        Frame(0.02);
    }
}

glm::vec2 ScreenTest::CentreOf(const engine::GameObject& object) const {
    // The rectangle holds x, y, width and height: (100, 200, 50, 40) has its centre at (125, 220).
    // The object must have a UiRect, which Tap checks first.
    const glm::vec4 r = object.GetComponent<engine::UiRect>()->WorldRect();
    return {r.x + r.z / 2.0f, r.y + r.w / 2.0f};
}

bool ScreenTest::Tap(const std::string& path) {
    engine::GameObject* object = scene().Find(path);
    if (object == nullptr || object->GetComponent<engine::UiRect>() == nullptr) {
        return false;
    }
    TapAt(CentreOf(*object));
    return true;
}

void ScreenTest::TapAt(glm::vec2 working) {
    // A tap takes two frames, held and then released at the same point.
    engine::InputFrame press;
    press.pointerHeld = true;
    press.pointerPosition = ToPixels(working);
    world.Frame(0.02, press);
    engine::InputFrame release;
    release.pointerPosition = press.pointerPosition;
    world.Frame(0.02, release);
}

void ScreenTest::PressBack() {
    engine::InputFrame down;
    down.pressed = {engine::KeyCode::Escape};
    world.Frame(0.02, down);
    engine::InputFrame up;
    up.released = {engine::KeyCode::Escape};
    world.Frame(0.02, up);
}

std::string ScreenTest::SpriteOf(const std::string& path) {
    engine::GameObject* object = FindAny(scene(), path);
    EXPECT_NE(object, nullptr) << path;
    return object == nullptr ? std::string() : object->GetComponent<engine::UiImage>()->sprite;
}

std::string ScreenTest::TextOf(const std::string& path) {
    engine::GameObject* object = FindAny(scene(), path);
    EXPECT_NE(object, nullptr) << path;
    return object == nullptr ? std::string() : object->GetComponent<engine::UiText>()->text;
}

int ScreenTest::AnalyticsEvents() const {
    // If the file does not exist, the first getline fails and the count is 0.
    std::ifstream in(DataFile("analytics.jsonl"));
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        lines += line.empty() ? 0 : 1;
    }
    return lines;
}

std::string ScreenTest::DataFile(const std::string& name) const {
    return world.dir() + "/" + name;
}

}  // namespace screentest
