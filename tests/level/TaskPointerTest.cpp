// The HUD's pointer to the next task point on a small fixture town: it shows the nearest
// active point's way, follows the story when that point is done, and keeps away when the
// player turned it off or the round stands still.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "engine/EventLog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/UiImage.h"
#include "framework/file_system/FileManager.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "state/ComfortSettings.h"
#include "state/RuvaLife.h"
#include "tasks/TaskController.h"
#include "tasks/TaskDotLogic.h"
#include "ui/level/TaskPointerUI.h"

namespace {

class TaskPointerTest : public ::testing::Test {
protected:
    // The fixture town's level, past its intro, the hero at the start crossing: task 16's
    // point 4 units to his left, task 6's point 10 units that way.
    void SetUp() override {
        world = std::make_unique<enginetest::World>();
        FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
        auto loaded = LevelData::Load(std::string(RUVA_FIXTURES) + "/autoplay/first_tasks.json");
        ASSERT_TRUE(loaded) << loaded.error;
        GameScenes::Register(*loaded.data);
        engine::SceneManager::LoadScene(RuvaLife::kLevelScene);
        engine::SceneManager::ApplyPending();
        Run(2.0);
        ASSERT_FALSE(level().IsGameNotUpdating());
    }
    void TearDown() override {
        FileManager::SetFolder(nullptr);
        world.reset();
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.02) {
            world->Frame(0.02);
        }
    }
    engine::Scene& scene() { return *engine::SceneManager::GetActiveScene(); }
    LevelContoller& level() { return *scene().FindObjectOfType<LevelContoller>(); }
    TaskPointerUI& pointer() { return *scene().FindObjectOfType<TaskPointerUI>(true); }
    TaskDotLogic* Dot(int task) {
        return scene().FindObjectOfType<TaskController>()->Flow().GetTaskDot(1, task);
    }
    bool ArrowShown() { return pointer().Arrow->gameObject().activeInHierarchy(); }

    std::unique_ptr<enginetest::World> world;
};

TEST_F(TaskPointerTest, PointsTowardsTheNearestActivePointAndMovesOnWhenItIsDone) {
    EXPECT_TRUE(ComfortSettings::TaskPointer()) << "on for a new player";
    ASSERT_EQ(pointer().Target(), Dot(16));
    EXPECT_TRUE(ArrowShown());
    EXPECT_EQ(pointer().Arrow->sprite, "text:←") << "-z is left on the screen";

    // The way to the farm is read: the rubble further on is next.
    Dot(16)->TaskSetEnable(false);
    Run(TaskPointerUI::kSearchInterval + 0.05);
    EXPECT_EQ(pointer().Target(), Dot(6));
    EXPECT_EQ(pointer().Arrow->sprite, "text:←");
}

TEST_F(TaskPointerTest, HidesWhenTurnedOffWhilePausedAndWhenNoPointIsOpen) {
    ComfortSettings::SetTaskPointer(false);
    Run(0.1);
    EXPECT_FALSE(ArrowShown());
    ComfortSettings::SetTaskPointer(true);
    Run(0.1);
    EXPECT_TRUE(ArrowShown());

    level().ShowPausePanel();
    Run(0.1);
    EXPECT_FALSE(ArrowShown());
    level().HidePausePanel();

    Dot(16)->TaskSetEnable(false);
    Dot(6)->TaskSetEnable(false);
    Run(TaskPointerUI::kSearchInterval + 0.05);
    EXPECT_EQ(pointer().Target(), nullptr);
    EXPECT_FALSE(ArrowShown());
}

}  // namespace
