// The game in a desktop window of three shapes (a tall phone, a tablet, a phone on its side,
// run under xvfb-run): after each resize the picture fills the whole window with no black
// bars, and every shown button lies inside it. With RUVA_SCREENSHOTS_DIR set the pictures are
// saved there as shape-NAME-SCREEN.png.
#ifdef RUVA_HAS_DESKTOP
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayTapper.h"
#include "art/GameArtFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/UiSurvey.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "framework/file_system/FileManager.h"
#include "level/data/LevelData.h"
#include "state/FreshGame.h"
#include "state/RuvaLife.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;

struct Shape {
    const char* name;
    glm::ivec2 size;
};

// Sizes that fit the 1280 x 1024 virtual screen.
const Shape kShapes[] = {
    {"phone", {390, 844}},
    {"tablet", {768, 1000}},
    {"landscape", {844, 390}},
};

// The share of the pixels along the picture's four edges that are pure black: bars would be.
double BlackEdge(const engine::Image& image) {
    long black = 0;
    long all = 0;
    auto look = [&](int x, int y) {
        const auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
        black += (p[0] < 8 && p[1] < 8 && p[2] < 8) ? 1 : 0;
        ++all;
    };
    for (int x = 0; x < image.width; ++x) {
        look(x, 0);
        look(x, image.height - 1);
    }
    for (int y = 0; y < image.height; ++y) {
        look(0, y);
        look(image.width - 1, y);
    }
    return static_cast<double>(black) / static_cast<double>(all);
}

class WindowShapesTest : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display: run under xvfb-run -a";
        }
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        _dir = std::filesystem::temp_directory_path() / ("ruva-shapes-" + std::to_string(getpid()));
        ASSERT_TRUE(_window.Open("Ruva Life shapes", kShapes[0].size));
        ASSERT_TRUE(_renderer.Init());
        const auto town =
            LevelData::Load(std::filesystem::path(RUVA_CONTENT) / "world1" / "level.json");
        ASSERT_TRUE(town) << town.error;
        _town = *town.data;
    }

    void TearDown() override {
        EndGame();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    // A new game on the menu, so each shape meets the story as a new player does.
    void NewGame(const std::string& tag) {
        EndGame();
        _game = std::make_unique<gametest::FreshGame>();
        _engine = std::make_unique<engine::Engine>(engine::EngineSettings{_dir / tag, {}, 1});
        FileManager::SetFolder(&_engine->dataFolder());
        GameScenes::Register(_town);
    }

    void EndGame() {
        if (_engine != nullptr) {
            engine::SceneManager::Reset();
            _engine.reset();
            _game.reset();
        }
    }

    engine::Scene& scene() { return *engine::SceneManager::GetActiveScene(); }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            _engine->loop().Frame(kFrame, {});
        }
    }
    bool Tap(const std::string& name, const std::string& under = {}) {
        engine::UiButton* button =
            AutoplayTapper::Find(AutoplayTapper::Shown(scene()), name, under);
        if (button == nullptr) {
            return false;
        }
        for (const auto& f : AutoplayTapper::Tap(AutoplayTapper::CentrePixels(*button))) {
            _engine->loop().Frame(kFrame, f);
        }
        return true;
    }

    // Draws the scene and checks the picture and the buttons against the window.
    void Check(const Shape& shape, const std::string& screen) {
        SCOPED_TRACE(std::string(shape.name) + " " + screen);
        const glm::ivec2 size = _window.framebufferSize();
        EXPECT_EQ(glm::ivec2(engine::Screen::width(), engine::Screen::height()), size);
        _renderer.Render(&scene(), size);
        const engine::Image image = engine::Screenshot::Read({0, 0, size.x, size.y});
        _window.SwapBuffers();
        EXPECT_LT(BlackEdge(image), 0.05) << "black bars at the edges";
        const nlohmann::json shown = engine::UiSurvey::Capture(scene());
        for (const auto& b : shown["buttons"]) {
            const float x = b["rect"][0], y = b["rect"][1], w = b["rect"][2], h = b["rect"][3];
            EXPECT_TRUE(x >= -0.5f && y >= -0.5f && x + w <= size.x + 0.5f &&
                        y + h <= size.y + 0.5f)
                << b["name"] << " " << b["rect"] << " leaves the window";
        }
        if (const char* dir = std::getenv("RUVA_SCREENSHOTS_DIR"); dir != nullptr && *dir != 0) {
            std::filesystem::create_directories(dir);
            const auto file = std::filesystem::path(dir) /
                              ("shape-" + std::string(shape.name) + "-" + screen + ".png");
            EXPECT_TRUE(engine::Screenshot::WritePng(file, image)) << file;
        }
    }

    std::filesystem::path _dir;
    engine::DesktopWindow _window;
    engine::Renderer _renderer{GameAssets()};
    LevelData _town;
    // Each game's run, made before its engine and gone after it, as in the program.
    std::unique_ptr<gametest::FreshGame> _game;
    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(WindowShapesTest, EveryShapeOfWindowIsFilledAndHoldsItsButtons) {
    for (const Shape& shape : kShapes) {
        NewGame(shape.name);
        // The window tells the new engine its size.
        ASSERT_TRUE(_window.Resize(shape.size)) << shape.name;
        engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
        engine::SceneManager::ApplyPending();
        Run(1.0);
        Check(shape, "menu");
        ASSERT_TRUE(Tap("PlayBtn"));
        Run(1.5);
        ASSERT_EQ(scene().buildIndex(), RuvaLife::kStoryScene);
        Check(shape, "story");
        ASSERT_TRUE(Tap("NextBtn"));
        Run(3.0);
        ASSERT_EQ(scene().buildIndex(), RuvaLife::kLevelScene);
        Check(shape, "level");
        ASSERT_TRUE(Tap("NextBtn", "Tutorial"));
        Run(0.5);
        ASSERT_TRUE(Tap("PauseBtn"));
        Run(0.6);
        Check(shape, "pause");
    }
}

}  // namespace
#endif
