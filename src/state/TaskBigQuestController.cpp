/*
 * Finds a quest's title by searching a fixed table for its number and looking up the matching text
 * key on each call, so no translated text is kept here.
 */
#include "state/TaskBigQuestController.h"

#include <array>

#include "state/RuvaLife.h"
#include "state/TaskBigs.h"

namespace {

struct BigQuestTitle {
    TaskBigs quest;
    // The key of its text.
    const char* text;
};

// The numbers have gaps (19 is followed by 23, then 199), so a row is matched by its quest value
// and not by its position. A new quest needs its own row and a larger array size, since a 23rd row
// does not fit 22.
constexpr std::array<BigQuestTitle, 22> kTitles{{
    {TaskBigs::E1_GotoFarm, "quests.E1_GotoFarm"},
    {TaskBigs::E1_BringFish, "quests.E1_BringFish"},
    {TaskBigs::E1_TalkMayor1, "quests.E1_TalkMayor1"},
    {TaskBigs::E1_GetFarm, "quests.E1_GetFarm"},
    {TaskBigs::E1_FindJack, "quests.E1_FindJack"},
    {TaskBigs::E1_BringDocs, "quests.E1_BringDocs"},
    {TaskBigs::E1_RequestBank, "quests.E1_RequestBank"},
    {TaskBigs::E2_SaveJack, "quests.E2_SaveJack"},
    {TaskBigs::E2_GetAccessToBat, "quests.E2_GetAccessToBat"},
    {TaskBigs::E2_AccessEscapeFromBat, "quests.E2_AccessEscapeFromBat"},
    {TaskBigs::E3_TalkToKathy, "quests.E3_TalkToKathy"},
    {TaskBigs::E3_Revolt, "quests.E3_Revolt"},
    {TaskBigs::E3_TalkMayor, "quests.E3_TalkMayor"},
    {TaskBigs::E4_RichSalvation, "quests.E4_RichSalvation"},
    {TaskBigs::E4_FindHelmet, "quests.E4_FindHelmet"},
    {TaskBigs::E4_DealHelmetWithBata, "quests.E4_DealHelmetWithBata"},
    {TaskBigs::E4_GetAccessToGov, "quests.E4_GetAccessToGov"},
    {TaskBigs::E4_DeliverFlour, "quests.E4_DeliverFlour"},
    {TaskBigs::E4_FindBoatman, "quests.E4_FindBoatman"},
    {TaskBigs::E4_BataAccessGov, "quests.E4_BataAccessGov"},
    {TaskBigs::E5_TalkToMayor, "quests.E5_TalkToMayor"},
    {TaskBigs::GetProfit, "quests.GetProfit"},
}};

}  // namespace

std::string TaskBigQuestController::GetBigQuestData(std::int16_t questNum) const {
    for (const BigQuestTitle& title : kTitles) {
        if (static_cast<std::int16_t>(title.quest) == questNum) {
            return RuvaLife::Text(title.text);
        }
    }
    // Number 20, for example, matches no row and ends here; 23 gives the text of
    // quests.E5_TalkToMayor.
    return "-";
}
