// A lost round says what caught the hero and shows it: on a fixture loop with a campfire, the
// hero run into the fire loses, the lose panel names the fire and the camera stands over both.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "engine/EventLog.h"
#include "engine/core/Engine.h"
#include "engine/core/InputFrame.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/UiText.h"
#include "framework/file_system/FileManager.h"
#include "level/HeroMan.h"
#include "level/LevelCameraLogic.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"
#include "ui/level/PanelLoseUI.h"

namespace {

class LossCulpritTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<enginetest::World>();
        FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
        auto loaded =
            LevelData::Load(std::string(RUVA_FIXTURES) + "/autoplay/fire_on_the_loop.json");
        ASSERT_TRUE(loaded) << loaded.error;
        GameScenes::Register(*loaded.data);
        engine::SceneManager::LoadScene(RuvaLife::kLevelScene);
        engine::SceneManager::ApplyPending();
        Run(2.0);
    }
    void TearDown() override {
        FileManager::SetFolder(nullptr);
        world.reset();
    }
    void Run(double seconds, const engine::InputFrame& first = {}) {
        world->Frame(0.02, first);
        for (double t = 0.02; t < seconds; t += 0.02) {
            world->Frame(0.02);
        }
    }
    void Swipe(engine::KeyCode key) {
        engine::InputFrame input;
        input.pressed = {key};
        Run(0.02, input);
    }
    engine::Scene& scene() { return *engine::SceneManager::GetActiveScene(); }
    LevelContoller& level() { return *scene().FindObjectOfType<LevelContoller>(); }

    std::unique_ptr<enginetest::World> world;
};

TEST_F(LossCulpritTest, TheLosePanelNamesTheFireAndTheCameraShowsIt) {
    // Right along the top street, then down the loop at the first bend: into the fire.
    Swipe(engine::KeyCode::RightArrow);
    Swipe(engine::KeyCode::DownArrow);
    Run(3.0);
    ASSERT_TRUE(level().IsGameEnd()) << "the fire catches him";
    const PanelLoseUI& lose = *scene().FindObjectOfType<PanelLoseUI>();
    EXPECT_EQ(lose.DescTxt->text, "burnt by the campfire");
    EXPECT_EQ(lose.DescBackTxt->text, "burnt by the campfire");
    // The camera stands behind the middle of the hero and the fire at (-26, -74).
    const glm::vec3 hero = level().Hero()->transform().position();
    const glm::vec3 camera = level().CameraLogic->transform().position();
    EXPECT_NEAR(camera.z, (hero.z - 74.0f) * 0.5f, 0.01f);
    EXPECT_NEAR(camera.x, (hero.x - 26.0f) * 0.5f + 30.0f, 0.01f);
}

TEST_F(LossCulpritTest, ALossFarFromAnyHazardKeepsTheBareCause) {
    level().OnHeroDie(LevelContoller::kLoseCaught);
    const PanelLoseUI& lose = *scene().FindObjectOfType<PanelLoseUI>();
    EXPECT_EQ(lose.DescTxt->text, "caught");
}

}  // namespace
