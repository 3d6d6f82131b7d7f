// A lawn that fills the whole picture, or all of it but the sky beside it, is drawn as the
// clear colour (needs a display; run under xvfb-run): what lies under it is not drawn at all,
// a piece reaching through it is cut off at it, one reaching through it or lying under it
// beside the sky keeps the lawn drawn, and the picture is the same either way.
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
    // How many pixels differ from `other`'s by more than one step in any channel, leaving out
    // those within `margin` pixels of a red one in either picture.
    long Differing(const Frame& other, int margin) const {
        long differing = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                bool diff = false;
                for (int c = 0; c < 3; ++c) {
                    diff = diff || std::abs(At(x, y)[c] - other.At(x, y)[c]) > 1;
                }
                differing += diff && !NearRed(x, y, margin) && !other.NearRed(x, y, margin);
            }
        }
        return differing;
    }
    bool IsRed(int x, int y) const {
        const unsigned char* p = At(x, y);
        return p[0] > 150 && p[1] < 80 && p[2] < 80;
    }
    bool NearRed(int x, int y, int margin) const {
        for (int v = std::max(0, y - margin); v <= std::min(height - 1, y + margin); ++v) {
            for (int u = std::max(0, x - margin); u <= std::min(width - 1, x + margin); ++u) {
                if (IsRed(u, v)) {
                    return true;
                }
            }
        }
        return false;
    }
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
    Frame Shot(const Extra& extra) { return Shot(extra, {0, -8, 6}, 400.0f); }
    // A frame looking along `look` from over the middle of a lawn `size` wide.
    Frame Shot(const Extra& extra, glm::vec3 look, float size) {
        engine::SceneManager::Register(0, "Cover", [extra, look, size](engine::Scene& scene) {
            engine::GameObject& eye = scene.CreateObject("Camera");
            eye.AddComponent<engine::Camera>();
            eye.transform().SetPosition({0, 8, -6});
            eye.transform().SetRotation(engine::Rotation::LookRotation(look));
            engine::GameObject& lawn = scene.CreateObject("Lawn");
            lawn.AddComponent<engine::MeshRenderer>().mesh = "grass";
            lawn.transform().SetPosition({0, 0, 0});
            lawn.transform().SetLocalScale({size, 0.05f, size});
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
    // The same box above the ground: once standing on it, once sunk half through it (its
    // lower half cut off at the lawn); the lawn cleared to, not drawn, both times.
    const Frame standing = Shot([](engine::Scene& s) {
        Box(s, {0, 0.375f, 1}, {1.5f, 0.75f, 1.5f});
    });
    const Frame sunk = Shot([](engine::Scene& s) { Box(s, {0, 0, 1}, glm::vec3(1.5f)); });
    ASSERT_GT(standing.width, 0) << "no picture written";
    ASSERT_GT(standing.Red(), 1000);
    EXPECT_NEAR(static_cast<double>(sunk.Red()), static_cast<double>(standing.Red()),
                standing.Red() * 0.03);
    EXPECT_EQ(sunk.triangles, standing.triangles);
    for (const auto& [x, y] : {std::pair{2, 2}, {standing.width - 3, standing.height - 3}}) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(standing.At(x, y)[c], sunk.At(x, y)[c], 1) << x << "," << y;
        }
    }
}

// Looking over a lawn 40 wide at its far edge (z = 20), the sky above it.
constexpr glm::vec3 kToTheEdge(0, -4, 10);
constexpr float kSmallLawn = 40.0f;

TEST_F(WorldCoverTest, TheSkyBesideALawnLooksAsWhenTheLawnIsDrawn) {
    // The same view once with the lawn cleared to and the sky drawn beside it, once with a
    // box reaching through the lawn, which keeps it drawn and the sky cleared to.
    const Frame cleared = Shot([](engine::Scene&) {}, kToTheEdge, kSmallLawn);
    const Frame drawn = Shot(
        [](engine::Scene& s) {
            Box(s, {3, 0, 6}, glm::vec3(1.0f));
        },
        kToTheEdge, kSmallLawn);
    ASSERT_GT(cleared.width, 0) << "no picture written";
    ASSERT_GT(drawn.Red(), 100);
    EXPECT_LT(cleared.triangles, drawn.triangles);  // the lawn's own faces left out
    // Sky at the top, lawn at the bottom, and the same picture but for a few pixels along
    // the lawn's far edge.
    const unsigned char* top = cleared.At(cleared.width / 2, 2);
    const unsigned char* bottom = cleared.At(cleared.width / 2, cleared.height - 3);
    EXPECT_NEAR(top[2], 0.95 * 255, 1);
    EXPECT_GT(bottom[1], bottom[2] + 40);
    EXPECT_LE(cleared.Differing(drawn, 3), cleared.width);
}

TEST_F(WorldCoverTest, WhatLiesUnderTheLawnBesideItKeepsTheLawnDrawn) {
    // Under the lawn's face inside it, a box is hidden and dropped; beyond its far edge a box
    // shows in the sky there and behind the lawn's edge, so the lawn is drawn to hide part
    // of it.
    const Frame lawn = Shot([](engine::Scene&) {}, kToTheEdge, kSmallLawn);
    const Frame buried = Shot(
        [](engine::Scene& s) {
            Box(s, {0, -1.5f, 10}, glm::vec3(1.5f));
        },
        kToTheEdge, kSmallLawn);
    const Frame beyond = Shot(
        [](engine::Scene& s) {
            Box(s, {0, -2.5f, 23}, glm::vec3(3.0f));
        },
        kToTheEdge, kSmallLawn);
    ASSERT_GT(lawn.width, 0) << "no picture written";
    EXPECT_EQ(buried.triangles, lawn.triangles);
    EXPECT_EQ(buried.Red(), 0);
    EXPECT_GT(beyond.Red(), 50);
    EXPECT_GT(beyond.triangles, lawn.triangles + 12);  // the box and the lawn's own faces
    // Beyond the edge the lawn's face hides the box's lower part: just under the edge, no red.
    int edge = lawn.height - 1;
    const int x = lawn.width / 2;
    while (edge > 0 && lawn.At(x, edge)[1] > lawn.At(x, edge)[2]) {
        --edge;  // up the lawn to the sky
    }
    ASSERT_GT(edge, 0);
    for (int y = edge + 3; y < edge + 20 && y < lawn.height; ++y) {
        EXPECT_FALSE(beyond.IsRed(x, y)) << y;
    }
}

}  // namespace
#endif
