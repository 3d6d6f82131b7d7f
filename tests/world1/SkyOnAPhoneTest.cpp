// How much sky a tall phone (390 x 844) shows while the hero runs through the whole story: at
// most a tenth of the screen. Each sampled pixel's ray through the level camera (the
// renderer's own projection) is followed to the ground; one that meets no lawn, road, water
// or pavement of the town, or none before the far plane, shows sky. What stands on the ground
// is not counted, so the share is an upper bound of what the renderer shows.
#ifdef RUVA_HAS_DESKTOP
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/level/LevelParts.h"
#include "engine/EventLog.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/WorldRenderer.h"
#include "framework/file_system/FileManager.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"

namespace {

constexpr float kPhoneAspect = 390.0f / 844.0f;
constexpr double kMostSky = 0.10;
// Sampled pixels across and down the screen, one every 10 CSS pixels.
constexpr int kAcross = 39;
constexpr int kDown = 84;
constexpr long kEveryFrames = 15;
const char* const kGroundMeshes[] = {"grass", "water", "pavement"};

// A flat piece of the town's ground, x and z from `lo` to `hi`.
struct Patch {
    glm::vec2 lo;
    glm::vec2 hi;
};

std::vector<Patch> GroundOf(const LevelData& town) {
    std::vector<Patch> ground;
    for (const LevelEntry* road : town.OfKind("road")) {
        const glm::vec2 half(road->Number("width") * 0.5f);
        const glm::vec2 from = road->Point("from"), to = road->Point("to");
        ground.push_back({glm::min(from, to) - half, glm::max(from, to) + half});
    }
    for (const LevelEntry* piece : town.OfKind("decoration")) {
        const std::string mesh = piece->Text("mesh");
        if (std::find(std::begin(kGroundMeshes), std::end(kGroundMeshes), mesh) !=
            std::end(kGroundMeshes)) {
            const glm::vec2 half = piece->Point("size") * 0.5f;
            ground.push_back({piece->at - half, piece->at + half});
        }
    }
    return ground;
}

// The share of the screen through which `camera` sees no ground.
double SkyShare(const engine::Camera& camera, const std::vector<Patch>& ground) {
    const glm::mat4 unproject =
        glm::inverse(engine::CameraView::Of(camera, kPhoneAspect).viewProjection);
    int sky = 0;
    for (int row = 0; row < kDown; ++row) {
        for (int column = 0; column < kAcross; ++column) {
            const glm::vec2 ndc((column + 0.5f) / kAcross * 2.0f - 1.0f,
                                1.0f - (row + 0.5f) / kDown * 2.0f);
            const glm::vec4 n = unproject * glm::vec4(ndc, -1.0f, 1.0f);
            const glm::vec4 f = unproject * glm::vec4(ndc, 1.0f, 1.0f);
            const glm::vec3 near = glm::vec3(n) / n.w, far = glm::vec3(f) / f.w;
            // Where the ray from the near plane to the far one passes the ground's height.
            const float t = (LevelParts::kGround - near.y) / (far.y - near.y);
            const glm::vec3 hit = near + (far - near) * t;
            const bool onGround =
                t >= 0.0f && t <= 1.0f &&
                std::any_of(ground.begin(), ground.end(), [&](const Patch& p) {
                    return hit.x >= p.lo.x && hit.x <= p.hi.x && hit.z >= p.lo.y && hit.z <= p.hi.y;
                });
            sky += onGround ? 0 : 1;
        }
    }
    return static_cast<double>(sky) / (kAcross * kDown);
}

}  // namespace

TEST(SkyOnAPhoneTest, ARunningHeroSeesAtMostATenthOfSkyThroughTheWholeStory) {
    enginetest::World world;
    FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
    auto town = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
    ASSERT_TRUE(town) << town.error;
    const std::vector<Patch> ground = GroundOf(*town.data);
    GameScenes::Register(*town.data);
    engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
    engine::SceneManager::ApplyPending();
    AutoplayBot bot(engine::Engine::Current()->loop(), 1.0 / 60.0);
    double most = 0.0;
    glm::vec3 worst{0.0f};
    long samples = 0;
    const AutoplayReport report = bot.Run(AutoplayBot::kDefaultFrames, nullptr, [&](long frame) {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        if (frame % kEveryFrames != 0 || scene == nullptr ||
            scene->buildIndex() != RuvaLife::kLevelScene) {
            return;
        }
        const auto* level = scene->FindObjectOfType<LevelContoller>();
        const engine::Camera* camera = engine::WorldRenderer::ActiveCamera(*scene);
        if (level == nullptr || level->Hero() == nullptr || camera == nullptr ||
            level->Hero()->LastMoveDir() == HeroMoveDirection::Idle) {
            return;
        }
        ++samples;
        const double share = SkyShare(*camera, ground);
        if (share > most) {
            most = share;
            worst = level->Hero()->transform().position();
        }
    });
    EXPECT_TRUE(report.theEnd);
    EXPECT_GT(samples, 100);
    std::cout << "most sky while running: " << most * 100.0 << "% of the screen, with the hero at ("
              << worst.x << ", " << worst.z << "), over " << samples << " samples\n";
    EXPECT_LE(most, kMostSky) << "hero at (" << worst.x << ", " << worst.z << ")";
    FileManager::SetFolder(nullptr);
}
#endif
