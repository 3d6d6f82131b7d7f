// A lawn that fills the whole picture is drawn as the clear colour (needs a display; run under
// xvfb-run): what lies under it is not drawn at all, a piece reaching through it keeps the
// lawn drawn, and the lawn's colour is the same either way.
#ifdef RUVA_HAS_DESKTOP
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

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
#include "engine/platform/desktop/DesktopRunner.h"

namespace {

using Extra = std::function<void(engine::Scene&)>;

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    long triangles = -1;

    const unsigned char* At(int x, int y) const { return &rgb[(y * width + x) * 3]; }
    long Red() const {
        long red = 0;
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
            red += rgb[i] > 150 && rgb[i + 1] < 80 && rgb[i + 2] < 80 ? 1 : 0;
        }
        return red;
    }
};

void Box(engine::Scene& scene, glm::vec3 at, glm::vec3 size) {
    engine::GameObject& box = scene.CreateObject("Box");
    auto& mesh = box.AddComponent<engine::MeshRenderer>();
    mesh.mesh = "cube";
    mesh.color = {0.9f, 0.1f, 0.1f, 1.0f};
    mesh.castShadow = false;
    box.transform().SetPosition(at);
    box.transform().SetLocalScale(size);
}

class WorldCoverTest : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display: run under xvfb-run -a";
        }
        _dir = std::filesystem::temp_directory_path() / ("ruva-cover-" + std::to_string(getpid()));
        std::filesystem::remove_all(_dir);
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        _engine = std::make_unique<engine::Engine>(engine::EngineSettings{_dir / "data", {}, 1});
    }
    void TearDown() override {
        _engine.reset();
        std::filesystem::remove_all(_dir);
    }

    // A frame looking down at a lawn far wider than the view, with `extra` added.
    Frame Shot(const Extra& extra) {
        engine::SceneManager::Register(0, "Cover", [extra](engine::Scene& scene) {
            engine::GameObject& eye = scene.CreateObject("Camera");
            eye.AddComponent<engine::Camera>();
            eye.transform().SetPosition({0, 8, -6});
            eye.transform().SetRotation(engine::Rotation::LookRotation(glm::vec3(0, -8, 6)));
            engine::GameObject& lawn = scene.CreateObject("Lawn");
            lawn.AddComponent<engine::MeshRenderer>().mesh = "grass";
            lawn.transform().SetPosition({0, 0, 0});
            lawn.transform().SetLocalScale({400, 0.05f, 400});
            extra(scene);
        });
        engine::SceneManager::LoadScene(0);
        engine::SceneManager::ApplyPending();
        const auto file = _dir / ("shot" + std::to_string(++_shots) + ".png");
        std::ostringstream out;
        engine::BenchmarkPlan plan;
        plan.frames = 2;
        plan.screenshot = file;
        EXPECT_EQ(engine::DesktopRunner::Benchmark(GameAssets(), plan, out), 0);
        Frame f;
        int channels = 0;
        unsigned char* data = stbi_load(file.c_str(), &f.width, &f.height, &channels, 3);
        if (data != nullptr) {
            f.rgb.assign(data, data + f.width * f.height * 3);
            stbi_image_free(data);
        }
        const std::string text = out.str();
        const auto at = text.find("triangles ");
        if (at != std::string::npos) {
            f.triangles = std::stol(text.substr(at + 10));
        }
        return f;
    }

    std::filesystem::path _dir;
    std::unique_ptr<engine::Engine> _engine;
    int _shots = 0;
};

TEST_F(WorldCoverTest, GroundUnderALawnThatFillsTheViewIsNotDrawn) {
    const Frame lawn = Shot([](engine::Scene&) {});
    const Frame buried = Shot([](engine::Scene& s) { Box(s, {0, -1.5f, 1}, glm::vec3(1.5f)); });
    ASSERT_GT(lawn.width, 0) << "no picture written";
    EXPECT_EQ(buried.triangles, lawn.triangles);
    EXPECT_EQ(buried.Red(), 0);
}

TEST_F(WorldCoverTest, APieceReachingThroughTheLawnShowsOnlyAboveIt) {
    // The same box above the ground: once standing on it (the lawn cleared, not drawn), once
    // sunk half through it (the lawn drawn, hiding the lower half).
    const Frame standing = Shot([](engine::Scene& s) {
        Box(s, {0, 0.375f, 1}, {1.5f, 0.75f, 1.5f});
    });
    const Frame sunk = Shot([](engine::Scene& s) { Box(s, {0, 0, 1}, glm::vec3(1.5f)); });
    ASSERT_GT(standing.width, 0) << "no picture written";
    ASSERT_GT(standing.Red(), 1000);
    EXPECT_NEAR(static_cast<double>(sunk.Red()), static_cast<double>(standing.Red()),
                standing.Red() * 0.03);
    EXPECT_GT(sunk.triangles, standing.triangles);  // the lawn's own faces drawn too
    for (const auto& [x, y] : {std::pair{2, 2}, {standing.width - 3, standing.height - 3}}) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(standing.At(x, y)[c], sunk.At(x, y)[c], 1) << x << "," << y;
        }
    }
}

}  // namespace
#endif
