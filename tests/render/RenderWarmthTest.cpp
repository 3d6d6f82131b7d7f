// What a frame costs beyond its pixels: a scene's first frame uploads every model and picture
// its objects name, shown or not, and the pictures it says it shows later, so showing them
// later makes nothing on the GPU; and the coverage measurement sorts a frame's pixels into
// the kinds of draw that show on them.
#include <gtest/gtest.h>

#include <unistd.h>
#include <optional>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

#ifdef RUVA_HAS_DESKTOP
#include "art/GameArtFixture.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Screenshot.h"

namespace {

using engine::DrawKind;
using engine::Renderer;

class RenderWarmthGpu : public testing::Test {
protected:
    static constexpr glm::ivec2 kSize{384, 640};

    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display: run under xvfb-run -a";
        }
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        _dir = std::filesystem::temp_directory_path() / ("ruva-warmth-" + std::to_string(getpid()));
        _engine = std::make_unique<engine::Engine>(engine::EngineSettings{_dir, {}, 1});
        ASSERT_TRUE(_window.Open("warmth", kSize));
        ASSERT_TRUE(_renderer.Init());
    }
    void TearDown() override {
        _engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    void AddCamera() {
        engine::GameObject& eye = _scene.CreateObject("Camera");
        eye.AddComponent<engine::Camera>();
        eye.transform().SetPosition({0, 3, -5});
        eye.transform().SetRotation(engine::Rotation::LookRotation(glm::vec3(0, -3, 5)));
    }
    // An object in front of the camera, hidden until shown.
    engine::GameObject& Hidden(const std::string& name) {
        engine::GameObject& object = _scene.CreateObject(name);
        object.transform().SetPosition({0, 0.5f, 0});
        object.SetActive(false);
        return object;
    }
    // A canvas rectangle of the interface box (768 x 1280) in `color`, flat.
    void AddPanel(const glm::vec2& position, const glm::vec2& size, const glm::vec4& color) {
        if (_canvas == nullptr) {
            _canvas = &_scene.CreateObject("Canvas");
            _canvas->AddComponent<engine::UiCanvas>();
        }
        engine::GameObject& panel = _scene.CreateObject("Panel", &_canvas->transform());
        auto& rect = panel.AddComponent<engine::UiRect>();
        rect.position = position;
        rect.size = size;
        panel.AddComponent<engine::UiImage>().color = color;
    }

    std::filesystem::path _dir;
    std::unique_ptr<engine::Engine> _engine;
    engine::DesktopWindow _window;
    Renderer _renderer{GameAssets()};
    engine::Scene _scene{"Warmth", 0};
    engine::GameObject* _canvas = nullptr;
};

TEST_F(RenderWarmthGpu, ModelsAndWorldPicturesShownLaterWereMadeOnTheScenesFirstFrame) {
    AddCamera();
    engine::GameObject& house = Hidden("House");
    house.AddComponent<engine::MeshRenderer>().mesh = "house";
    engine::GameObject& sign = Hidden("Sign");
    sign.AddComponent<engine::SpriteRenderer>().sprite = "task-check";
    _scene.ShowsLater("item:4");
    _renderer.Render(&_scene, kSize);
    EXPECT_GT(_renderer.lastFrame().uploads, 0) << "the first frame makes what the scene names";
    _renderer.Render(&_scene, kSize);
    house.SetActive(true);
    sign.SetActive(true);
    _renderer.Render(&_scene, kSize);
    EXPECT_GT(_renderer.lastFrame().triangles, 2) << "the house and the sign are drawn";
    EXPECT_EQ(_renderer.lastFrame().uploads, 0) << "nothing is made when they show";

    // An object made later showing a picture the scene said it would show makes nothing.
    engine::GameObject& gained = _scene.CreateObject("Gained");
    gained.transform().SetPosition({0, 0.5f, 0});
    gained.AddComponent<engine::SpriteRenderer>().sprite = "item:4";
    _renderer.Render(&_scene, kSize);
    EXPECT_EQ(_renderer.lastFrame().uploads, 0) << "a picture the scene shows later";

    // A picture named only after the first frame is made when it shows, and counted.
    engine::GameObject& late = _scene.CreateObject("Late");
    late.AddComponent<engine::SpriteRenderer>().sprite = "item:2";
    _renderer.Render(&_scene, kSize);
    EXPECT_GT(_renderer.lastFrame().uploads, 0);
}

TEST_F(RenderWarmthGpu, ALaterSceneMadeWhereAnEarlierOneStoodIsWarmedToo) {
    // One storage for both scenes, so the second stands at the first one's address.
    std::optional<engine::Scene> place;
    const auto withCamera = [&place](const std::string& name) -> engine::Scene& {
        engine::Scene& scene = place.emplace(name, 0);
        engine::GameObject& eye = scene.CreateObject("Camera");
        eye.AddComponent<engine::Camera>();
        eye.transform().SetPosition({0, 3, -5});
        eye.transform().SetRotation(engine::Rotation::LookRotation(glm::vec3(0, -3, 5)));
        return scene;
    };
    _renderer.Render(&withCamera("First"), kSize);
    place.reset();
    engine::Scene& second = withCamera("Second");
    engine::GameObject& sign = second.CreateObject("Sign");
    sign.transform().SetPosition({0, 0.5f, 0});
    sign.AddComponent<engine::SpriteRenderer>().sprite = "item:3";
    sign.SetActive(false);
    _renderer.Render(&second, kSize);
    EXPECT_GT(_renderer.lastFrame().uploads, 0) << "the second scene's first frame makes its sign";
    sign.SetActive(true);
    _renderer.Render(&second, kSize);
    EXPECT_EQ(_renderer.lastFrame().uploads, 0);
}

TEST_F(RenderWarmthGpu, CoverageSortsEachPixelByTheLastKindOfDrawOnIt) {
    // The left half flat and opaque, a quarter of the screen under a see-through panel over
    // it and the clear colour, the rest left clear.
    AddPanel({0, 0}, {384, 1280}, {0.2f, 0.4f, 0.6f, 1.0f});
    AddPanel({0, 0}, {768, 320}, {0.9f, 0.9f, 0.9f, 0.5f});
    const auto shares = _renderer.MeasureCoverage(&_scene, kSize);
    const struct {
        DrawKind kind;
        double share;
    } expected[] = {
        {DrawKind::Clear, 0.375},     {DrawKind::Flat, 0.375},       {DrawKind::FlatBlend, 0.25},
        {DrawKind::ColourDepth, 0.0}, {DrawKind::TextureBlend, 0.0},
    };
    for (const auto& e : expected) {
        EXPECT_NEAR(shares[static_cast<std::size_t>(e.kind)], e.share, 0.01)
            << engine::kDrawKindNames[static_cast<std::size_t>(e.kind)];
    }

    // A world behind them: the models and the ground show where the panels leave the clear.
    AddCamera();
    for (int x = -4; x <= 4; x += 2) {
        engine::GameObject& house = _scene.CreateObject("House");
        house.AddComponent<engine::MeshRenderer>().mesh = "house";
        house.transform().SetPosition({x, 0, 4});
    }
    const auto world = _renderer.MeasureCoverage(&_scene, kSize);
    const double models = world[static_cast<std::size_t>(DrawKind::ColourDepth)];
    EXPECT_GT(models, 0.01);
    EXPECT_NEAR(world[static_cast<std::size_t>(DrawKind::Clear)] + models, 0.375, 0.01);
    EXPECT_NEAR(world[static_cast<std::size_t>(DrawKind::Flat)], 0.375, 0.01);
}

TEST_F(RenderWarmthGpu, AFarPictureSamplesSmallerCopiesMadeOfAllItsTexels) {
    // Red and blue columns, wider than high so the copies reach one texel along each side at
    // different levels: a chain left short would leave the picture unsampleable (black), and a
    // far picture sampled without copies shows one colour or the other.
    engine::AssetRegistry assets;
    assets.AddSprite("Stripes", [](const std::string&) {
        engine::Image image(64, 16);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                std::uint8_t* p = image.At(x, y);
                p[0] = x % 2 == 0 ? 255 : 0;
                p[2] = x % 2 == 0 ? 0 : 255;
                p[3] = 255;
            }
        }
        return engine::Sprite{image, 0};
    });
    Renderer renderer(assets);
    ASSERT_TRUE(renderer.Init());
    engine::GameObject& eye = _scene.CreateObject("Camera");
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({0, 0, -30});
    engine::GameObject& sign = _scene.CreateObject("Sign");
    auto& picture = sign.AddComponent<engine::SpriteRenderer>();
    picture.sprite = "Stripes";
    picture.size = {0.8f, 0.2f};  // about 15 pixels across: a quarter of its texels
    renderer.Render(&_scene, kSize);
    const engine::Image shown = engine::Screenshot::Read({kSize.x / 2, kSize.y / 2, 1, 1});
    const std::uint8_t* p = shown.At(0, 0);
    EXPECT_NEAR(p[0], 128, 24) << "red";
    EXPECT_NEAR(p[1], 0, 8) << "green";
    EXPECT_NEAR(p[2], 128, 24) << "blue";
}

}  // namespace
#endif
