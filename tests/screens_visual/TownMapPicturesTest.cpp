// The town map after the walkthrough has played the first episode, drawn by the game's
// renderer on a 390 x 844 phone in both languages: it shows every street the bot ran and no
// other, the places the episode's quests named, the hero and the next step's target, and
// its legend keeps inside its boxes. The pictures go into $RUVA_SCREENSHOTS_DIR when set.
#ifdef RUVA_HAS_DESKTOP
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayStory.h"
#include "art/GameArtFixture.h"
#include "engine/assets/Downscale.h"
#include "engine/assets/Font.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/UiImage.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "framework/file_system/FileManager.h"
#include "level/TownExplorerLogic.h"
#include "level/data/LevelData.h"
#include "screens_visual/LayoutFaults.h"
#include "state/FreshGame.h"
#include "state/RuvaLife.h"
#include "ui/level/PanelTownMapUI.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr glm::ivec2 kWindow{780, 1688};
// Enough frames for the bot to finish the first episode and start the second.
constexpr long kFrames = 16000;

int ShownCount(const std::vector<engine::UiImage*>& images) {
    int shown = 0;
    for (const engine::UiImage* image : images) {
        shown += image->gameObject().activeSelf() ? 1 : 0;
    }
    return shown;
}

// Builds a whole game by hand: window, renderer and font first, then the game state, the engine
// over a temporary folder and the registered scenes. The language parameter picks both the texts
// and the picture's file name. A skip or a failed ASSERT in SetUp keeps the test body from
// running, but googletest still calls TearDown, so its steps also meet members that were never
// made.
class TownMapPictures : public testing::TestWithParam<GameLanguages> {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display: run under xvfb-run -a";
        }
        // OpenAL Soft reads its list of backends from this variable when it starts; an unknown
        // name leaves it no device to open, so the run does not depend on sound hardware.
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        // The process id keeps test processes running side by side apart. The two languages may
        // share one process and so one name, hence the folder is emptied before use.
        _dir = std::filesystem::temp_directory_path() / ("ruva-map-" + std::to_string(getpid()));
        std::filesystem::remove_all(_dir);
        ASSERT_TRUE(_window.Open("Ruva Life town map", kWindow));
        ASSERT_TRUE(_renderer.Init());
        ASSERT_TRUE(_font.Load(engine::Font::DefaultPath()));
        auto level = LevelData::Load(std::filesystem::path(RUVA_CONTENT) / "world1" / "level.json");
        ASSERT_TRUE(level) << level.error;
        _game = std::make_unique<gametest::FreshGame>();
        _engine = std::make_unique<engine::Engine>(engine::EngineSettings{_dir, {}, 1});
        engine::Screen::Set(kWindow.x, kWindow.y, 320.0f);
        // FileManager holds a pointer into the engine, so TearDown clears it before the engine
        // goes.
        FileManager::SetFolder(&_engine->dataFolder());
        RuvaLife::SetLanguage(GetParam());
        GameScenes::Register(*level.data);
        engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
        engine::SceneManager::ApplyPending();
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        FileManager::SetFolder(nullptr);
        // Reverse order of SetUp: the engine ends while the game state made before it still
        // exists.
        _engine.reset();
        _game.reset();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    // Opens the map in `scene`, checks and draws it, and closes it again for the bot.
    void Picture(engine::Scene& scene) {
        auto* map = scene.FindObjectOfType<PanelTownMapUI>(true);
        const auto* explorer = scene.FindObjectOfType<TownExplorerLogic>();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(explorer, nullptr);
        map->Open();
        int explored = 0;
        // One index serves the street pieces, their explored flags and the map's images, so
        // StreetImages() has to keep the order of Pieces().
        for (std::size_t i = 0; i < explorer->Streets.Pieces().size(); ++i) {
            explored += explorer->IsExplored(i) ? 1 : 0;
            EXPECT_EQ(map->StreetImages()[i]->gameObject().activeSelf(), explorer->IsExplored(i))
                << explorer->Streets.Pieces()[i].Key();
        }
        // The loop above would also pass with no street explored or with every one; these two
        // bounds rule out both ends.
        EXPECT_GT(explored, 20) << "the first episode runs much of the town";
        EXPECT_LT(explored, static_cast<int>(explorer->Streets.Pieces().size()))
            << "and not all of it";
        EXPECT_GE(ShownCount(map->PlaceMarks()), 5) << "the farm, the city hall, the bank...";
        EXPECT_TRUE(map->HeroMark->gameObject().activeSelf());
        EXPECT_TRUE(map->TargetMark->gameObject().activeSelf());
        // Layout faults are reported without stopping, so the picture that shows them is still
        // drawn and saved.
        for (const std::string& fault : LayoutFaults::Find(scene, _font)) {
            ADD_FAILURE() << fault;
        }
        _renderer.Render(&scene, kWindow);
        // The pixels are read before the swap, as the back buffer's content is undefined after it.
        const engine::Image shot = engine::Screenshot::Read({0, 0, kWindow.x, kWindow.y});
        _window.SwapBuffers();
        Save(shot);
        map->Close();
        // Reached only when no ASSERT above has returned early; otherwise the flag stays false and
        // the test also fails on its last check.
        _taken = true;
    }
    void Save(const engine::Image& image) {
        // With the variable unset or empty nothing is written, but the checks in Picture have
        // already run.
        const char* dir = std::getenv("RUVA_SCREENSHOTS_DIR");
        if (dir == nullptr || *dir == '\0') {
            return;
        }
        // Kept at the phone's CSS size, as the other screens.
        const engine::Image out = engine::Downscale(image, image.width / 2, image.height / 2);
        const std::string lang = GetParam() == GameLanguages::English ? "en" : "ru";
        const auto file = std::filesystem::path(dir) / ("town-map-walked-" + lang + ".png");
        EXPECT_TRUE(engine::Screenshot::WritePng(file, out)) << file;
    }

    std::filesystem::path _dir;
    // Members are destroyed in reverse order, so the window, declared before the renderer,
    // outlives it.
    engine::DesktopWindow _window;
    engine::Renderer _renderer{GameAssets()};
    engine::Font _font;
    std::unique_ptr<gametest::FreshGame> _game;
    std::unique_ptr<engine::Engine> _engine;
    bool _taken = false;
};

TEST_P(TownMapPictures, AfterTheFirstEpisodeTheMapShowsTheStreetsRunAndTheNamedPlaces) {
    AutoplayBot bot(_engine->loop(), kFrame);
    const std::size_t second = AutoplayStory::FirstStepOf(2);
    // The callback is handed the step and its scene, and may see the same step more than once;
    // _taken limits the work to one picture. At 1/60 second a frame, 16000 frames come to about
    // 267 seconds of game time.
    bot.WatchSteps([&](std::size_t step, engine::Scene& scene) {
        if (step == second && !_taken) {
            Picture(scene);
        }
    });
    bot.Run(kFrames);
    EXPECT_TRUE(_taken) << "the bot did not reach the second episode";
}

// The last argument names the cases, so a failure ends in /English or /Russian instead of an
// index.
INSTANTIATE_TEST_SUITE_P(BothLanguages, TownMapPictures,
                         testing::Values(GameLanguages::English, GameLanguages::Russian),
                         [](const testing::TestParamInfo<GameLanguages>& info) {
                             return info.param == GameLanguages::English ? "English" : "Russian";
                         });

}  // namespace
#endif
