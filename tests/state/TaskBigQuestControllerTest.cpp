// The quest log's titles and the order of its rows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "state/RuvaLife.h"
#include "state/TaskBigQuestController.h"
#include "state/TaskBigs.h"
#include "tasks/TaskBigQuestOrder.h"

namespace {

// The quests in use with the numbers the save files hold for them.
const std::vector<std::pair<TaskBigs, std::int16_t>> kQuests = {
    {TaskBigs::E1_GotoFarm, 0},        {TaskBigs::E1_BringFish, 1},
    {TaskBigs::E1_TalkMayor1, 2},      {TaskBigs::E1_GetFarm, 3},
    {TaskBigs::E1_FindJack, 4},        {TaskBigs::E1_BringDocs, 5},
    {TaskBigs::E1_RequestBank, 6},     {TaskBigs::E2_SaveJack, 7},
    {TaskBigs::E2_GetAccessToBat, 8},  {TaskBigs::E2_AccessEscapeFromBat, 9},
    {TaskBigs::E3_TalkToKathy, 10},    {TaskBigs::E3_Revolt, 11},
    {TaskBigs::E3_TalkMayor, 12},      {TaskBigs::E4_RichSalvation, 13},
    {TaskBigs::E4_FindHelmet, 14},     {TaskBigs::E4_DealHelmetWithBata, 15},
    {TaskBigs::E4_GetAccessToGov, 16}, {TaskBigs::E4_DeliverFlour, 17},
    {TaskBigs::E4_FindBoatman, 18},    {TaskBigs::E4_BataAccessGov, 19},
    {TaskBigs::E5_TalkToMayor, 23},    {TaskBigs::GetProfit, 199},
};

// The fixture gives each test a fresh controller, while the language it reads is shared by the
// whole process and has to be put back by hand.
class TaskBigQuestTitles : public ::testing::Test {
protected:
    // TearDown also runs after a failed expectation, so a test that stops in Russian can't leave
    // that language to the tests that follow.
    void TearDown() override { RuvaLife::Language() = RuvaLife::GameLanguages::English; }
    TaskBigQuestController controller;
};

// Two sets gather the titles by language, so a title used twice is caught even when its quests are
// far apart in the list.
TEST_F(TaskBigQuestTitles, EveryQuestInUseHasItsOwnTitleInBothLanguages) {
    std::set<std::string> english;
    std::set<std::string> russian;
    for (const auto& [quest, num] : kQuests) {
        SCOPED_TRACE(num);
        // Save files hold these numbers, so an enumerator that moves to another value has to fail
        // here.
        EXPECT_EQ(static_cast<std::int16_t>(quest), num);
        RuvaLife::Language() = RuvaLife::GameLanguages::English;
        const std::string en = controller.GetBigQuestData(num);
        RuvaLife::Language() = RuvaLife::GameLanguages::Russian;
        const std::string ru = controller.GetBigQuestData(num);
        for (const std::string& title : {en, ru}) {
            EXPECT_FALSE(title.empty());
            // A dash is the answer for a number without a quest, so a listed quest that falls
            // through to it counts as untitled.
            EXPECT_NE(title, "-");
        }
        EXPECT_NE(en, ru);
        // The second member of insert's result is false when the set already holds the title.
        EXPECT_TRUE(english.insert(en).second) << en;
        EXPECT_TRUE(russian.insert(ru).second) << ru;
    }
}

TEST_F(TaskBigQuestTitles, NumbersWithoutAQuestGiveADashInBothLanguages) {
    for (auto language : {RuvaLife::GameLanguages::English, RuvaLife::GameLanguages::Russian}) {
        RuvaLife::Language() = language;
        // The numbers sit in the gap between 19 and 23, just past 23, on both sides of 199, and at
        // the empty-row value -1 and the two ends of the 16-bit range.
        for (std::int16_t num : {20, 21, 22, 24, 100, 198, 200, -1, -32768, 32767}) {
            EXPECT_EQ(controller.GetBigQuestData(num), "-") << num;
        }
    }
}

// Putting 10 before 8 shows that filled rows keep their given order and are not sorted by number:
// 7, -1, 10, -1, 8 becomes 7, 10, 8, -1, -1.
TEST(TaskBigQuestOrder, RowsHoldingQuestsMoveUpInTheirOrderAndEmptyRowsFollow) {
    std::vector<TaskBigQuestOrder> rows;
    for (std::int16_t num : {7, -1, 10, -1, 8}) {
        rows.push_back(TaskBigQuestOrder::ForRow(num));
    }
    TaskBigQuestOrder::Sort(rows);
    std::vector<std::int16_t> order;
    for (const TaskBigQuestOrder& r : rows) {
        order.push_back(r.QuestNum);
    }
    EXPECT_EQ(order, (std::vector<std::int16_t>{7, 10, 8, -1, -1}));
    // A row with a quest weighs 0 and an empty one 1, which is what puts the empty rows last.
    EXPECT_EQ(rows.front().Weight, 0);
    EXPECT_EQ(rows.back().Weight, 1);
}

// Zero is a real quest number, so only a negative one may mean an empty row. The empty row comes
// first here, so the sort has to move something to pass.
TEST(TaskBigQuestOrder, QuestZeroIsARowThatHoldsAQuest) {
    std::vector<TaskBigQuestOrder> rows = {TaskBigQuestOrder::ForRow(-1),
                                           TaskBigQuestOrder::ForRow(0)};
    TaskBigQuestOrder::Sort(rows);
    EXPECT_EQ(rows.front().QuestNum, 0);
}

}  // namespace
