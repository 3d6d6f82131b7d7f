// What the camera sees: models wholly outside the picture are skipped, anything touching it
// is kept, in the left-handed world with +z forward.
#ifdef RUVA_HAS_DESKTOP
#include "engine/render/Frustum.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/WorldRenderer.h"

namespace {

TEST(Frustum, KeepsWhatTheCameraSeesAndSkipsTheRest) {
    const glm::mat4 m = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    const engine::Frustum f(m);
    struct Case {
        glm::vec3 center;
        float radius;
        bool seen;
    } cases[] = {
        {{0, 0, 10}, 1, true},     // ahead
        {{0, 0, -10}, 1, false},   // behind
        {{50, 0, 10}, 1, false},   // far to the right
        {{0, -50, 10}, 1, false},  // far below
        {{0, 0, 150}, 1, false},   // beyond the far plane
        {{6.2f, 0, 10}, 1, true},  // straddles the right edge
        {{0, 0, -0.5f}, 1, true},  // around the eye
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.Sees(c.center, c.radius), c.seen)
            << c.center.x << "," << c.center.y << "," << c.center.z;
    }
}

TEST(Frustum, FollowsTheCameraTransform) {
    // A data folder of this process's own, removed afterwards.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ruva-frustum-" + std::to_string(::getpid()));
    auto engine = std::make_unique<engine::Engine>(engine::EngineSettings{dir, {}, 1});
    engine::SceneManager::Register(0, "F", [](engine::Scene& scene) {
        auto& eye = scene.CreateObject("Camera");
        eye.AddComponent<engine::Camera>();
        eye.transform().SetPosition({0, 0, 0});
        eye.transform().SetRotation(engine::Rotation::Euler(0, 90, 0));  // looks along +x
    });
    engine::SceneManager::LoadScene(0);
    engine::SceneManager::ApplyPending();
    engine::Camera* camera =
        engine::WorldRenderer::ActiveCamera(*engine::SceneManager::GetActiveScene());
    ASSERT_NE(camera, nullptr);
    const engine::CameraView view = engine::CameraView::Of(*camera, 0.6f);
    const engine::Frustum f(view.viewProjection);
    EXPECT_TRUE(f.Sees({10, 0, 0}, 0.5f));
    EXPECT_FALSE(f.Sees({0, 0, 10}, 0.5f));
    EXPECT_FALSE(f.Sees({-10, 0, 0}, 0.5f));
    // +z (the camera's left after turning right) appears on the left of the picture.
    const glm::vec4 clip = view.viewProjection * glm::vec4(10, 0, 2, 1);
    EXPECT_LT(clip.x / clip.w, 0.0f);
    engine.reset();
    std::filesystem::remove_all(dir);
}

// The world is seen through the first enabled camera on an active object, in the order the
// scene lists them; a switched-off camera, or one under a hidden object, is passed over.
TEST(Frustum, TheWorldIsSeenThroughTheFirstCameraInUse) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ruva-cameras-" + std::to_string(::getpid()));
    auto engine = std::make_unique<engine::Engine>(engine::EngineSettings{dir, {}, 1});
    engine::Scene scene("Cameras", 0);
    EXPECT_EQ(engine::WorldRenderer::ActiveCamera(scene), nullptr) << "no camera at all";
    scene.CreateObject("Off").AddComponent<engine::Camera>().SetEnabled(false);
    engine::GameObject& hidden = scene.CreateObject("Hidden");
    engine::GameObject& rig = scene.CreateObject("Rig", &hidden.transform());
    rig.AddComponent<engine::Camera>();
    hidden.SetActive(false);
    EXPECT_EQ(engine::WorldRenderer::ActiveCamera(scene), nullptr) << "none in use";
    engine::GameObject& street = scene.CreateObject("Street");
    engine::GameObject& eye = scene.CreateObject("Eye", &street.transform());
    auto& inUse = eye.AddComponent<engine::Camera>();
    scene.CreateObject("Later").AddComponent<engine::Camera>();
    EXPECT_EQ(engine::WorldRenderer::ActiveCamera(scene), &inUse);
    hidden.SetActive(true);
    EXPECT_EQ(engine::WorldRenderer::ActiveCamera(scene), rig.GetComponent<engine::Camera>())
        << "the hidden one, shown, comes first";
    engine.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
#endif
