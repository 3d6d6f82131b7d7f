#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/RuvaLife.h"
#include "state/TaskBigQuestController.h"
#include "state/TaskBigs.h"
#include "tasks/TaskBigQuestOrder.h"

namespace {

struct Title {
    TaskBigs quest;
    std::int16_t num;
    const char* en;
    const char* ru;
};

const std::vector<Title> kTitles = {
    {TaskBigs::E1_GotoFarm, 0, "Go to the farm", "Добраться до фермы"},
    {TaskBigs::E1_BringFish, 1, "Bring a fish to the wizard", "Принести рыбу магу"},
    {TaskBigs::E1_TalkMayor1, 2, "Talk to the mayor", "Поговорить с мэром"},
    {TaskBigs::E1_GetFarm, 3, "Get the farm back", "Вернуть ферму"},
    {TaskBigs::E1_FindJack, 4, "Find Jack", "Найти Ивана"},
    {TaskBigs::E1_BringDocs, 5, "Bring documents from the farm", "Принести документы с фермы"},
    {TaskBigs::E1_RequestBank, 6, "Make a request to the bank", "Обратиться в банк"},
    {TaskBigs::E2_SaveJack, 7, "Save Jack", "Освободить Ивана"},
    {TaskBigs::E2_GetAccessToBat, 8, "Get access to the Battalion", "Получить доступ в Батальон"},
    {TaskBigs::E2_AccessEscapeFromBat, 9, "Give access to escape to Jack",
     "Дать доступ к побегу Ивану"},
    {TaskBigs::E3_TalkToKathy, 10, "Talk to Kathy", "Поговорить с Катей"},
    {TaskBigs::E3_Revolt, 11, "Persuade the military to revolt", "Подговорить военных на бунт"},
    {TaskBigs::E3_TalkMayor, 12, "Report mayor of revolt", "Сообщить мэру о бунте"},
    {TaskBigs::E4_RichSalvation, 13, "Getting to freedom", "Выбраться на свободу"},
    {TaskBigs::E4_FindHelmet, 14, "Bring the helmet to the mayor", "Вернуть шлем мэру"},
    {TaskBigs::E4_DealHelmetWithBata, 15, "In the battalion inquire about the helmet",
     "В батальоне разузнать о шлеме"},
    {TaskBigs::E4_GetAccessToGov, 16, "Get access to the government",
     "Получить доступ в правительство"},
    {TaskBigs::E4_DeliverFlour, 17, "To arrange the delivery of flour to the market",
     "Наладить поставку муки на рынок"},
    {TaskBigs::E4_FindBoatman, 18, "Find a boatman for Mizeron", "Найти лодочника для Мизерона"},
    {TaskBigs::E4_BataAccessGov, 19, "Report to the officer that access is received",
     "Доложить офицеру, что доступ получен"},
    {TaskBigs::E5_TalkToMayor, 23, "Discuss with the mayor of strangeness in the city",
     "Обсудить с мэром странности в городе"},
    {TaskBigs::GetProfit, 199, "Get profit in the bank", "Получить прибыль в банке"},
};

class TaskBigQuestTitles : public ::testing::Test {
protected:
    void TearDown() override { RuvaLife::Language = RuvaLife::GameLanguages::English; }
    TaskBigQuestController controller;
};

TEST_F(TaskBigQuestTitles, EveryQuestHasItsTitleInBothLanguages) {
    for (const Title& t : kTitles) {
        SCOPED_TRACE(t.en);
        EXPECT_EQ(static_cast<std::int16_t>(t.quest), t.num);
        RuvaLife::Language = RuvaLife::GameLanguages::English;
        EXPECT_EQ(controller.GetBigQuestData(t.num), t.en);
        RuvaLife::Language = RuvaLife::GameLanguages::Russian;
        EXPECT_EQ(controller.GetBigQuestData(t.num), t.ru);
    }
}

TEST_F(TaskBigQuestTitles, NumbersWithoutAQuestGiveADashInBothLanguages) {
    for (auto language : {RuvaLife::GameLanguages::English, RuvaLife::GameLanguages::Russian}) {
        RuvaLife::Language = language;
        for (std::int16_t num : {20, 21, 22, 24, 100, 198, 200, -1, -32768, 32767}) {
            EXPECT_EQ(controller.GetBigQuestData(num), "-") << num;
        }
    }
}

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
    EXPECT_EQ(rows.front().Weight, 0);
    EXPECT_EQ(rows.back().Weight, 1);
}

TEST(TaskBigQuestOrder, QuestZeroIsARowThatHoldsAQuest) {
    std::vector<TaskBigQuestOrder> rows = {TaskBigQuestOrder::ForRow(-1),
                                           TaskBigQuestOrder::ForRow(0)};
    TaskBigQuestOrder::Sort(rows);
    EXPECT_EQ(rows.front().QuestNum, 0);
}

}  // namespace
