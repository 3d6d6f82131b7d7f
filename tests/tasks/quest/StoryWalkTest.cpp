// Walks the whole story of world 1 at the script level, task by task, in story order.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "QuestFixture.h"
#include "level/LevelContoller.h"
#include "state/TaskBigs.h"

namespace {

using questtest::QuestWorld;
using B = TaskBigs;
constexpr HeroTypes R = HeroTypes::Hero1;
constexpr HeroTypes J = HeroTypes::Hero2;

struct Step {
    int task;
    HeroTypes hero;
    // Items the hero picks up in the streets on his way to the task.
    std::vector<int> pickups;
    std::vector<B> opens;
    std::vector<B> closes;
};

// Who plays each step: Rich unless the townsperson only talks to Jack, the item is in
// Jack's hands, or Jack is the one the story is about.
const std::vector<Step> kStory = {
    // Episode 1: the way to the farm, the rubble, the wizard, the boatman and the fish.
    {16, R, {}, {B::E1_GotoFarm}, {}},
    {6, R, {}, {}, {}},
    {7, R, {}, {B::E1_BringFish}, {}},
    {4, R, {}, {}, {}},
    {3, R, {}, {}, {}},
    {1, R, {}, {}, {}},
    {7, R, {}, {}, {B::E1_BringFish}},
    // The farm gate, the mayor, Kathy, the documents and the farm key.
    {20, R, {}, {B::E1_TalkMayor1}, {B::E1_GotoFarm}},
    {23, R, {}, {B::E1_FindJack}, {B::E1_TalkMayor1}},
    {28, R, {}, {B::E1_BringDocs}, {B::E1_FindJack}},
    {21, R, {3}, {}, {}},
    {23, R, {4}, {B::E1_GetFarm}, {B::E1_BringDocs}},
    {28, J, {}, {}, {}},
    {23, R, {}, {}, {}},
    {20, R, {}, {B::E1_RequestBank}, {B::E1_GetFarm}},
    {29, R, {}, {B::E2_SaveJack}, {B::E1_RequestBank}},
    // Episode 2: the Battalion pass, the soldier and Jack's escape.
    {30, R, {}, {B::E2_GetAccessToBat}, {}},
    {39, R, {}, {}, {}},
    {17, R, {}, {}, {}},
    {30, R, {}, {}, {B::E2_GetAccessToBat}},
    {31, R, {}, {B::E2_AccessEscapeFromBat}, {}},
    {32, R, {9}, {}, {}},
    {31, R, {}, {}, {}},
    {23, R, {}, {}, {}},
    {31, R, {}, {}, {}},
    {37, R, {}, {}, {B::E2_AccessEscapeFromBat}},
    {38, J, {}, {}, {}},
    {23, J, {}, {B::E3_TalkToKathy}, {B::E2_SaveJack}},
    // Episode 3: Kathy's revolt, the wizard's milk, the workers and the lumberjack.
    {28, J, {}, {B::E3_Revolt}, {B::E3_TalkToKathy}},
    {31, R, {}, {}, {}},
    {18, R, {}, {}, {}},
    {40, J, {}, {}, {}},
    {18, J, {}, {}, {}},
    {41, J, {}, {}, {}},
    {42, R, {}, {}, {}},
    {31, R, {}, {B::E3_TalkMayor}, {B::E3_Revolt}},
    {23, R, {}, {B::E4_RichSalvation}, {B::E3_TalkMayor}},
    // Episode 4: the helmet, the market, the flour and the boatman.
    {43, R, {}, {}, {}},
    {46, R, {}, {}, {}},
    {44, R, {}, {}, {}},
    {45, R, {}, {}, {}},
    {23, R, {}, {B::E4_FindHelmet}, {B::E4_RichSalvation}},
    {49, R, {}, {}, {}},
    {23, R, {}, {}, {}},
    {48, R, {}, {}, {}},
    {50, J, {}, {B::E4_DeliverFlour}, {}},
    {53, R, {}, {}, {}},
    {41, J, {}, {}, {}},
    {42, R, {}, {}, {}},
    {41, J, {}, {}, {}},
    {22, J, {}, {}, {}},
    {54, J, {}, {}, {}},
    {53, J, {}, {}, {}},
    {51, R, {}, {}, {}},
    {53, R, {}, {}, {B::E4_DeliverFlour}},
    {50, R, {}, {}, {}},
    {23, R, {}, {B::E4_DealHelmetWithBata}, {B::E4_FindHelmet}},
    {31, R, {}, {B::E4_GetAccessToGov}, {B::E4_DealHelmetWithBata}},
    {50, R, {}, {B::E4_FindBoatman}, {}},
    {4, R, {}, {}, {}},
    {50, R, {}, {}, {B::E4_FindBoatman}},
    {52, R, {}, {B::E4_BataAccessGov}, {B::E4_GetAccessToGov}},
    {31, R, {}, {B::GetProfit}, {B::E4_BataAccessGov}},
    // Episode 7: the bank's profit ends the game.
    {29, R, {}, {}, {B::GetProfit}},
};

std::string Where(std::size_t i, const Step& step) {
    return "step " + std::to_string(i) + ", task " + std::to_string(step.task);
}

TEST(QuestStoryWalk, EveryStepSucceedsAndTheStoryRunsFromTheFarmToTheProfit) {
    QuestWorld quest;
    std::vector<int> episodes{RuvaLife::UserState.EpisodeNum};
    std::vector<int> stories;
    for (std::size_t i = 0; i < kStory.size(); ++i) {
        const Step& step = kStory[i];
        SCOPED_TRACE(Where(i, step));
        for (int item : step.pickups) {
            RuvaLife::UserState.InventoryAdd(1, step.hero, item);
        }
        const TaskModel* task = RuvaLife::Tasks.GetTaskModel(1, step.task);
        ASSERT_NE(task, nullptr);
        ASSERT_TRUE(task->IsActive);
        const std::set<std::int16_t> open = [] {
            std::vector<std::int16_t> nums;
            RuvaLife::UserQuests.GetShowedNums(nums);
            return std::set<std::int16_t>(nums.begin(), nums.end());
        }();
        quest.Play(step.task, step.hero);
        ASSERT_TRUE(quest.built);
        ASSERT_TRUE(quest.last.IsSuccess);
        EXPECT_EQ(quest.level().GetCurrentHeroType(), quest.last.LeavesLevel() ? R : step.hero);
        for (B opened : step.opens) {
            const auto num = static_cast<std::int16_t>(opened);
            EXPECT_FALSE(open.count(num)) << num;
            EXPECT_TRUE(RuvaLife::UserQuests.IsShowed(num)) << num;
        }
        for (B closed : step.closes) {
            const auto num = static_cast<std::int16_t>(closed);
            EXPECT_TRUE(open.count(num)) << num;
            EXPECT_TRUE(RuvaLife::UserQuests.IsCompleted(num)) << num;
        }
        EXPECT_EQ(quest.last.IsMilestone(), !step.opens.empty() || !step.closes.empty());
        if (quest.last.StoryNum > 0) {
            stories.push_back(RuvaLife::UserState.StoryNum);
        }
        if (RuvaLife::UserState.EpisodeNum != episodes.back()) {
            episodes.push_back(RuvaLife::UserState.EpisodeNum);
        }
    }
    EXPECT_EQ(episodes, (std::vector<int>{1, 2, 3, 4, 7, 8}));
    EXPECT_EQ(stories, (std::vector<int>{2, 3, 4, 7, 8}));
    EXPECT_TRUE(RuvaLife::UserState.IsGameCompleted());
    // Every quest the story opened is closed again.
    std::vector<std::int16_t> stillOpen;
    RuvaLife::UserQuests.GetShowedNums(stillOpen);
    EXPECT_TRUE(stillOpen.empty());
    // Each new episode left the level and came back through a reload of the saved files.
    EXPECT_EQ(quest.levelBuilds, 6);
    EXPECT_GT(quest.savedMilestones, 30);
    EXPECT_TRUE(quest.badSaves.empty());
    EXPECT_EQ(questtest::SavedBytes(),
              questtest::RecordBytes(RuvaLife::Tasks, RuvaLife::UserState, RuvaLife::UserQuests));
}

}  // namespace
