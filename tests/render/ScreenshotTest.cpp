// The whole desktop path in a real window (needs a display; run under xvfb-run): a small
// scene with a red cube and a caption is drawn and saved, and the picture shows both.
#ifdef RUVA_HAS_DESKTOP
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "art/GameArtFixture.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "engine/platform/desktop/DesktopRunner.h"

namespace {

// Rows lie one after another without padding, three bytes a pixel. A width of 0 means that nothing
// was loaded.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    // Does no bounds check. In a picture 384 wide, pixel (2, 1) starts at byte (384 + 2) * 3 =
    // 1158.
    const unsigned char* At(int x, int y) const { return &rgb[(y * width + x) * 3]; }
};

Picture Load(const std::filesystem::path& file) {
    Picture p;
    int channels = 0;
    // The last argument makes stb deliver three channels whatever the file holds, which the size
    // computed below relies on.
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 3);
    if (data != nullptr) {
        p.rgb.assign(data, data + p.width * p.height * 3);
        stbi_image_free(data);
    }
    return p;
}

void BuildScene(engine::Scene& scene) {
    engine::GameObject& eye = scene.CreateObject("Camera");
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({0, 3, -5});
    // The direction is the origin minus the camera's position, so the cube sits in the middle of
    // the view.
    eye.transform().SetRotation(engine::Rotation::LookRotation(glm::vec3(0, -3, 5)));

    engine::GameObject& cube = scene.CreateObject("Cube");
    auto& mesh = cube.AddComponent<engine::MeshRenderer>();
    mesh.mesh = "cube";
    mesh.color = {0.9f, 0.1f, 0.1f, 1.0f};
    cube.transform().SetPosition({0, 0.75f, 0});
    cube.transform().SetLocalScale(glm::vec3(1.5f));
    // 49 tiles, each one unit wide, make a lawn from -3.5 to 3.5 both ways.
    for (int x = -3; x <= 3; ++x) {
        for (int z = -3; z <= 3; ++z) {
            engine::GameObject& tile = scene.CreateObject("Grass");
            tile.AddComponent<engine::MeshRenderer>().mesh = "grass";
            tile.transform().SetPosition({x, 0, z});
        }
    }

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::UiCanvas>();
    engine::GameObject& label = scene.CreateObject("Title", &canvas.transform());
    auto& rect = label.AddComponent<engine::UiRect>();
    // The label ends at 80 + 160 = 240 units down, the limit the test uses when it looks for white
    // pixels.
    rect.position = {84, 80};
    rect.size = {600, 160};
    auto& back = label.AddComponent<engine::UiImage>();
    back.sprite = "Panel";
    // Dark blue passes none of the three colour counts, so the panel cannot stand in for the
    // caption, the cube or the grass.
    back.color = {0.1f, 0.2f, 0.5f, 1.0f};
    auto& text = label.AddComponent<engine::UiText>();
    text.text = "Привет, Ruva!";
    text.fontSize = 64;
    text.color = {1, 1, 1, 1};
}

class ScreenshotTest : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            // Leaves SetUp at once and the test body is not run, but TearDown still is, with no
            // engine and an empty path.
            GTEST_SKIP() << "needs a display: run under xvfb-run -a";
        }
        _dir = std::filesystem::temp_directory_path() / ("ruva-shot-" + std::to_string(getpid()));
        std::filesystem::remove_all(_dir);
        // Names a driver OpenAL Soft does not have, so no sound device is needed. It is set before
        // the engine is created.
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        _engine = std::make_unique<engine::Engine>(engine::EngineSettings{_dir / "data", {}, 1});
        engine::SceneManager::Register(0, "Shot", BuildScene);
        engine::SceneManager::LoadScene(0);
        engine::SceneManager::ApplyPending();
    }
    void TearDown() override {
        // The engine goes first because its data folder lies inside the directory removed next.
        _engine.reset();
        std::filesystem::remove_all(_dir);
    }

    std::filesystem::path _dir;
    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(ScreenshotTest, SavesTheGameAreaWithTheWorldAndTheInterface) {
    const auto file = _dir / "shot.png";
    // A failed run ends the test here, as there would be no picture to judge.
    ASSERT_EQ(engine::DesktopRunner::Run(GameAssets(), "test", 3, file), 0);
    const Picture p = Load(file);
    ASSERT_GT(p.width, 0) << "no PNG written";
    EXPECT_EQ(p.width, engine::Screen::width());
    EXPECT_EQ(p.height, engine::Screen::height());
    EXPECT_NEAR(static_cast<float>(p.width) / p.height, 0.6f, 0.01f);

    long red = 0;
    long white = 0;
    long green = 0;
    // Turns the label's lower edge from units of a 1280-high screen into rows: 120 for a picture
    // 640 high. White below it is not counted as caption.
    const int textBottom = static_cast<int>(240.0f / 1280.0f * p.height);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const unsigned char* c = p.At(x, y);
            red += (c[0] > 120 && c[1] < 60 && c[2] < 60) ? 1 : 0;
            // Green must beat both other channels, so white letters and a blue background do not
            // count as grass.
            green += (c[1] > 100 && c[0] < c[1] && c[2] < c[1]) ? 1 : 0;
            white += (y < textBottom && c[0] > 220 && c[1] > 220 && c[2] > 220) ? 1 : 0;
        }
    }
    // Shares of the picture keep the limits valid at any window size: 384 x 640 has 245760 pixels,
    // so red needs more than 2457 and green more than 12288.
    const long all = static_cast<long>(p.width) * p.height;
    EXPECT_GT(red, all / 100) << "the cube is missing";
    EXPECT_GT(green, all / 20) << "the grass is missing";
    EXPECT_GT(white, 200) << "the caption is missing";
}

// Uses no fixture, so no engine exists here. The result 1, against 0 for a finished run, tells the
// caller of the refusal.
TEST(DesktopRunner, WithoutAnEngineItRefusesToRun) {
    EXPECT_EQ(engine::DesktopRunner::Run(GameAssets(), "test", 1, {}), 1);
}

}  // namespace
#endif
