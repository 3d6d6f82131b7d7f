/*
 * Turns a big quest's number into its title by walking one fixed table. Each entry pairs a
 * TaskBigs value with an English and a Russian text, and RuvaLife::GetString is handed both texts
 * of the matching entry. The controller holds no state, so a title is looked up afresh on every
 * call.
 */
#include "state/TaskBigQuestController.h"

#include <array>

#include "state/RuvaLife.h"
#include "state/TaskBigs.h"

namespace {

struct BigQuestTitle {
    TaskBigs quest;
    const char* en;
    const char* ru;
};

// The quest numbers have gaps (19 is followed by 23, then 199), so an entry is found by its quest
// value and not by its position. A new quest needs an entry here and a larger array size; without
// the entry its title comes out as "-".
constexpr std::array<BigQuestTitle, 22> kTitles{{
    {TaskBigs::E1_GotoFarm, "Go to the farm", "Добраться до фермы"},
    {TaskBigs::E1_BringFish, "Bring a fish to the wizard", "Принести рыбу магу"},
    {TaskBigs::E1_TalkMayor1, "Talk to the mayor", "Поговорить с мэром"},
    {TaskBigs::E1_GetFarm, "Get the farm back", "Вернуть ферму"},
    {TaskBigs::E1_FindJack, "Find Jack", "Найти Ивана"},
    {TaskBigs::E1_BringDocs, "Bring documents from the farm", "Принести документы с фермы"},
    {TaskBigs::E1_RequestBank, "Make a request to the bank", "Обратиться в банк"},
    {TaskBigs::E2_SaveJack, "Save Jack", "Освободить Ивана"},
    {TaskBigs::E2_GetAccessToBat, "Get access to the Battalion", "Получить доступ в Батальон"},
    {TaskBigs::E2_AccessEscapeFromBat, "Give access to escape to Jack",
     "Дать доступ к побегу Ивану"},
    {TaskBigs::E3_TalkToKathy, "Talk to Kathy", "Поговорить с Катей"},
    {TaskBigs::E3_Revolt, "Persuade the military to revolt", "Подговорить военных на бунт"},
    {TaskBigs::E3_TalkMayor, "Report mayor of revolt", "Сообщить мэру о бунте"},
    {TaskBigs::E4_RichSalvation, "Getting to freedom", "Выбраться на свободу"},
    {TaskBigs::E4_FindHelmet, "Bring the helmet to the mayor", "Вернуть шлем мэру"},
    {TaskBigs::E4_DealHelmetWithBata, "In the battalion inquire about the helmet",
     "В батальоне разузнать о шлеме"},
    {TaskBigs::E4_GetAccessToGov, "Get access to the government",
     "Получить доступ в правительство"},
    {TaskBigs::E4_DeliverFlour, "To arrange the delivery of flour to the market",
     "Наладить поставку муки на рынок"},
    {TaskBigs::E4_FindBoatman, "Find a boatman for Mizeron", "Найти лодочника для Мизерона"},
    {TaskBigs::E4_BataAccessGov, "Report to the officer that access is received",
     "Доложить офицеру, что доступ получен"},
    {TaskBigs::E5_TalkToMayor, "Discuss with the mayor of strangeness in the city",
     "Обсудить с мэром странности в городе"},
    {TaskBigs::GetProfit, "Get profit in the bank", "Получить прибыль в банке"},
}};

}  // namespace

std::string TaskBigQuestController::GetBigQuestData(std::int16_t questNum) const {
    for (const BigQuestTitle& title : kTitles) {
        // The enum is compared as the plain number the caller passes: 23 matches E5_TalkToMayor,
        // while 20 matches nothing and falls through the loop.
        if (static_cast<std::int16_t>(title.quest) == questNum) {
            return RuvaLife::GetString(title.en, title.ru);
        }
    }
    return "-";
}
