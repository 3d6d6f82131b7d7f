/*
 * Checks that the engine's static modules work on the state of the current run, and that one run
 * leaves nothing behind for the next. DirtyEveryModule moves the modules away from their starting
 * values and ExpectFresh reads them back, before and after engines are made and destroyed. With no
 * engine alive the same static calls reach a default state. Further tests cover what is written
 * during teardown and how the seed restarts the random generator.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Analytics.h"
#include "engine/core/Application.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gui.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Physics.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/StateDump.h"
#include "engine/core/Time.h"

namespace fs = std::filesystem;

namespace {

fs::path TempDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("ruva-state-" + name + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

std::unique_ptr<engine::Engine> MakeEngine(const fs::path& dir, std::uint32_t seed = 1) {
    // The empty braces leave the second setting at its default.
    return std::make_unique<engine::Engine>(engine::EngineSettings{dir, {}, seed});
}

// Changes every module of the current state away from a fresh run's values.
void DirtyEveryModule(engine::RecordingAudioBackend& backend) {
    engine::Time::SetTimeScale(0.25f);
    engine::Time::SetFixedDeltaTime(0.1f);
    // Held input stays in the module after the call, so Space and the pointer would still read as
    // pressed if it leaked into another run.
    engine::InputFrame held;
    held.pressed = {engine::KeyCode::Space};
    held.pointerHeld = true;
    engine::Input::Apply(held);
    engine::Screen::Set(100, 200, 10.0f);
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Russian);
    engine::Application::SetMobilePlatform(true);
    engine::Application::Quit();
    // The listener is given a bare pointer, so the callers declare the backend before the engine
    // and it outlives the run.
    engine::AudioListener::UseBackend(&backend);
    engine::AudioListener::SetVolume(0.5f);
    engine::PlayerPrefs::SetInt("Lng", 3);
    engine::Gui::DrawTexture({0, 0, 1, 1}, std::make_shared<const engine::Texture>());
    engine::Physics::IgnoreLayerCollision(3, 4);
    engine::Log::SetMinLevel(engine::Log::Level::Error);
    engine::PrefabRegistry::Register("Prefabs/Stone", [](engine::GameObject&) {});
    engine::Resources::RegisterTexture("Images/Map", 4, 4);
    engine::StateDump::AddSection("heroes", [] { return nlohmann::json(1); });
    engine::SceneManager::Register(5, "Five", [](engine::Scene&) {});
    engine::SceneManager::LoadScene(5);
    // Makes the requested scene 5 the active one, so that there is a scene for the next run to be
    // without.
    engine::SceneManager::ApplyPending();
    // Moves the generator on from its seeded start. ExpectFresh does not look at this; the seed
    // test covers it.
    engine::Random::Range(0, 1000);
}

// Every module of the current state reads as a fresh run.
void ExpectFresh() {
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(engine::Time::frameCount(), 0);
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Space));
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_EQ(engine::Screen::width(), 768);
    EXPECT_EQ(engine::Screen::height(), 1280);
    EXPECT_EQ(engine::Application::isMobilePlatform(), false);
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Lng"));
    EXPECT_TRUE(engine::Gui::draws().empty());
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(3, 4));
    EXPECT_FALSE(engine::PrefabRegistry::Has("Prefabs/Stone"));
    EXPECT_EQ(engine::Resources::LoadTexture("Images/Map"), nullptr);
    // Captured without a scene, since a fresh run has none, and only the registered section is
    // looked for.
    EXPECT_FALSE(engine::StateDump::Capture(nullptr).contains("heroes"));
    EXPECT_FALSE(engine::SceneManager::Has(5));
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), nullptr);
}

// Writes a preference when its object is destroyed, as the game's savers do.
class SavesOnDestroy : public engine::Component {
public:
    void OnDestroy() override { engine::PlayerPrefs::SetInt("Saved", 1); }
};

}  // namespace

TEST(EngineState, ANewEngineIsAFreshRun) {
    const fs::path dir = TempDir("fresh");
    engine::RecordingAudioBackend backend;
    {
        auto first = MakeEngine(dir);
        DirtyEveryModule(backend);
    }
    // The first run's preferences were saved in this folder. Left there, "Lng" would be loaded by
    // the second engine and the check for a missing key would fail.
    fs::remove_all(dir);
    auto second = MakeEngine(dir);
    ExpectFresh();
    // The fallback backend belongs to the new engine's own state, so comparing addresses proves
    // that the first run's backend is not carried over.
    EXPECT_EQ(&engine::AudioListener::Backend(), &second->state().audio.silent);
    EXPECT_EQ(engine::Application::persistentDataPath(), dir.string());
    // The engine closes before the folder is removed, because closing it writes the preferences
    // there.
    second.reset();
    fs::remove_all(dir);
}

TEST(EngineState, MakingAnEngineClearsTheDefaultStateAndLeavesItFresh) {
    const fs::path dir = TempDir("default");
    engine::RecordingAudioBackend backend;
    // The calls below reach the default state only while no engine is current, so an engine left
    // over from another test would spoil this one.
    ASSERT_EQ(engine::Engine::Current(), nullptr);
    DirtyEveryModule(backend);
    auto run = MakeEngine(dir);
    ExpectFresh();
    // What the run changes stays in the run's own state.
    DirtyEveryModule(backend);
    // Without the run the static calls reach the default state again, which must not show the
    // second round of changes.
    run.reset();
    ExpectFresh();
    fs::remove_all(dir);
}

TEST(EngineState, ScenesAreTornDownWhileTheirRunIsCurrent) {
    const fs::path dir = TempDir("teardown");
    {
        auto run = MakeEngine(dir);
        // The component writes its preference only on destruction, which happens when the run
        // closes at the end of this block.
        engine::SceneManager::Register(0, "Saver", [](engine::Scene& scene) {
            scene.CreateObject("saver").AddComponent<SavesOnDestroy>();
        });
        engine::SceneManager::LoadScene(0);
        engine::SceneManager::ApplyPending();
    }
    // The object's last write reached the run's preference file, not the default store.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Saved"));
    std::ifstream file(dir / "prefs.txt");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("Saved=1"), std::string::npos);
    fs::remove_all(dir);
}

TEST(EngineState, TheSeedStartsTheOneGeneratorAfresh) {
    const fs::path dir = TempDir("seed");
    std::mt19937 expected(42u);
    auto run = MakeEngine(dir, 42u);
    // Equal first numbers also show that making the engine draws nothing from the generator.
    EXPECT_EQ(engine::Random::Generator()(), expected());
    run.reset();
    run = MakeEngine(dir, 42u);
    // The reference has already given one number, so it is seeded again to match the new engine's
    // start.
    expected.seed(42u);
    EXPECT_EQ(engine::Random::Generator()(), expected());
    run.reset();
    fs::remove_all(dir);
}
