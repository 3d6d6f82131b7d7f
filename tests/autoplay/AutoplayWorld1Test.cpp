// The walkthrough of the real town: from a new game on the main menu to THE END, with a
// player's taps and keys only, leaving save files that hold a completed game, and meeting on
// the way the town's golem, a jump-pad button and a sign.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayStory.h"
#include "engine/EventLog.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "framework/file_system/FileManager.h"
#include "level/data/LevelData.h"
#include "state/RuvaBigQuests.h"
#include "state/RuvaLife.h"
#include "state/UserStateData.h"

namespace {

// A new game of the real town on the main menu, played by the bot with `control`.
AutoplayReport PlayTown(RuvaLife::ControlTypes control) {
    FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
    auto town = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
    EXPECT_TRUE(town) << town.error;
    if (!town) {
        return {};
    }
    GameScenes::Register(*town.data);
    engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
    engine::SceneManager::ApplyPending();
    AutoplayBot bot(engine::Engine::Current()->loop(), 1.0 / 60.0, control);
    return bot.Run(AutoplayBot::kDefaultFrames);
}

}  // namespace

TEST(AutoplayWorld1, PlaysTheTownFromANewGameToTheEnd) {
    enginetest::World world;
    const AutoplayReport report = PlayTown(RuvaLife::ControlTypes::Stopper);

    EXPECT_FALSE(report.stuck.has_value()) << "step " << report.stuck->step << ", task "
                                           << report.stuck->task << ": " << report.stuck->reason;
    EXPECT_TRUE(report.theEnd);
    EXPECT_EQ(report.stepsDone, static_cast<int>(AutoplayStory::Steps().size()));
    EXPECT_EQ(report.episodes, (std::vector<int>{1, 2, 3, 4, 7}));
    ASSERT_FALSE(report.stories.empty());
    EXPECT_EQ(report.stories.back(), 8);
    EXPECT_EQ(report.finalScene, RuvaLife::kMenuScene);
    // On its way through the story the hero wakes the golem, turns a pad and reads a sign.
    EXPECT_THAT(report.met, testing::UnorderedElementsAre("golem", "jumpButton", "signPoint"));
    // Every step the walkthrough counted was a task that changed the records.
    for (const AutoplayTaskRun& run : report.tasks) {
        if (run.step >= 0) {
            EXPECT_TRUE(run.success) << "step " << run.step << ", task " << run.task;
        }
    }

    // The files left behind hold a completed game with every quest closed.
    UserStateData user;
    user.Load(RuvaLife::kUserStateFile);
    EXPECT_TRUE(user.IsGameCompleted());
    EXPECT_EQ(user.EpisodeNum, 8);
    RuvaBigQuests quests;
    quests.Load(RuvaLife::kUserQuestsFile);
    std::vector<std::int16_t> open;
    quests.GetShowedNums(open);
    EXPECT_TRUE(open.empty());
    FileManager::SetFolder(nullptr);
}

// The default control keeps a swipe until the crossing where it fits: the bot swipes each turn
// while the hero runs towards it, and still finishes the story.
TEST(AutoplayWorld1, PlaysTheTownToTheEndUnderTheDefaultControl) {
    enginetest::World world;
    const AutoplayReport report = PlayTown(RuvaLife::ControlTypes::Dynamic);
    EXPECT_FALSE(report.stuck.has_value()) << "step " << report.stuck->step << ", task "
                                           << report.stuck->task << ": " << report.stuck->reason;
    EXPECT_TRUE(report.theEnd);
    EXPECT_EQ(report.stepsDone, static_cast<int>(AutoplayStory::Steps().size()));
    EXPECT_EQ(RuvaLife::ControlType(), RuvaLife::ControlTypes::Dynamic);
    EXPECT_THAT(report.met, testing::UnorderedElementsAre("golem", "jumpButton", "signPoint"));
    FileManager::SetFolder(nullptr);
}
