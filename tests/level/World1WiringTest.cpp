// The level builder fills what the world-1 script expects to find in the scene.
#include <gtest/gtest.h>

#include "app/level/LevelBuilder.h"
#include "engine/EventLog.h"
#include "engine/core/Log.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "level/objects/EnemyRunLogic.h"
#include "state/RuvaLife.h"
#include "tasks/world1/TaskLevel1Controller.h"

TEST(World1Wiring, TheScriptFindsItsDoorsPeopleGroupsAndFlags) {
    enginetest::World world;
    std::vector<std::string> errors;
    // Set before the level is loaded, so errors logged while loading, while building and during
    // the frames below are all gathered.
    engine::Log::SetSink([&](engine::Log::Level level, const std::string& m) {
        if (level == engine::Log::Level::Error) {
            errors.push_back(m);
        }
    });
    auto loaded = LevelData::Load(std::string(RUVA_FIXTURES) + "/level/script_world1.json");
    ASSERT_TRUE(loaded) << loaded.error;
    // The episode is chosen before Build, so the scene starts in episode 1 and the enemies of
    // episode 2 start hidden.
    RuvaLife::UserState().EpisodeNum = 1;
    LevelContoller& controller = LevelBuilder::Build(world.scene(), *loaded.data);
    auto* script = controller.gameObject().GetComponent<TaskLevel1Controller>();
    ASSERT_NE(script, nullptr);
    // The controller has to hold the very component found on its object, not a second script.
    EXPECT_EQ(controller.TaskController, script);
    EXPECT_NE(script->Door1, nullptr);
    EXPECT_NE(script->Door2, nullptr);
    EXPECT_NE(script->Doors3[0], nullptr);
    EXPECT_NE(script->Changer1, nullptr);
    EXPECT_NE(script->StopLogicNearBug, nullptr);
    EXPECT_NE(script->Perc1Logic, nullptr);
    EXPECT_NE(script->Perc2Logic, nullptr);
    EXPECT_NE(script->PercBammer, nullptr);
    EXPECT_NE(script->PercBataSoldier, nullptr);
    EXPECT_NE(script->PercValenki, nullptr);
    EXPECT_NE(script->CityHallFlag1, nullptr);
    EXPECT_NE(script->Bubble1, nullptr);
    ASSERT_NE(script->Enemies[0], nullptr);
    // Enemy groups are counted from zero: index 1 is episode 2's group. An ASSERT, because the
    // group is used below.
    ASSERT_NE(script->Enemies[1], nullptr);
    // Fifty frames of 0.02 s are one second of play, enough for errors that appear only once the
    // scene runs.
    for (int i = 0; i < 50; ++i) {
        world.Frame(0.02);
    }
    engine::Log::SetSink({});
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Episode 1's enemies stand in the streets; episode 2's wait until their group is shown.
    EXPECT_TRUE(world.scene().objects().size() > 0);
    engine::GameObject* second = nullptr;
    // The search goes through the scene's whole object list, because e2 is inactive at this point.
    for (const auto& o : world.scene().objects()) {
        if (o->name() == "e2") {
            second = o.get();
        }
    }
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->activeSelf());
    script->Enemies[1]->SetActive(true);
    EXPECT_TRUE(second->activeSelf());
}
