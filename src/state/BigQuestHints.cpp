/*
 * Finds the hint for a quest number by walking a fixed table from quest to text key, and fetches
 * the text on each call, so the line follows the current language.
 */
#include "state/BigQuestHints.h"

#include <array>

#include "state/RuvaLife.h"
#include "state/TaskBigs.h"

namespace {

struct Hint {
    TaskBigs quest;
    // The key of its text.
    const char* text;
};

// The size is written out: a row added without raising 22 fails to compile, while a size above the
// row count leaves trailing rows with a null text key.
constexpr std::array<Hint, 22> kHints{{
    {TaskBigs::E1_GotoFarm, "hints.E1_GotoFarm"},
    {TaskBigs::E1_BringFish, "hints.E1_BringFish"},
    {TaskBigs::E1_TalkMayor1, "hints.E1_TalkMayor1"},
    {TaskBigs::E1_GetFarm, "hints.E1_GetFarm"},
    {TaskBigs::E1_FindJack, "hints.E1_FindJack"},
    {TaskBigs::E1_BringDocs, "hints.E1_BringDocs"},
    {TaskBigs::E1_RequestBank, "hints.E1_RequestBank"},
    {TaskBigs::E2_SaveJack, "hints.E2_SaveJack"},
    {TaskBigs::E2_GetAccessToBat, "hints.E2_GetAccessToBat"},
    {TaskBigs::E2_AccessEscapeFromBat, "hints.E2_AccessEscapeFromBat"},
    {TaskBigs::E3_TalkToKathy, "hints.E3_TalkToKathy"},
    {TaskBigs::E3_Revolt, "hints.E3_Revolt"},
    {TaskBigs::E3_TalkMayor, "hints.E3_TalkMayor"},
    {TaskBigs::E4_RichSalvation, "hints.E4_RichSalvation"},
    {TaskBigs::E4_FindHelmet, "hints.E4_FindHelmet"},
    {TaskBigs::E4_DealHelmetWithBata, "hints.E4_DealHelmetWithBata"},
    {TaskBigs::E4_GetAccessToGov, "hints.E4_GetAccessToGov"},
    {TaskBigs::E4_DeliverFlour, "hints.E4_DeliverFlour"},
    {TaskBigs::E4_FindBoatman, "hints.E4_FindBoatman"},
    {TaskBigs::E4_BataAccessGov, "hints.E4_BataAccessGov"},
    {TaskBigs::E5_TalkToMayor, "hints.E5_TalkToMayor"},
    {TaskBigs::GetProfit, "hints.GetProfit"},
}};

}  // namespace

std::string BigQuestHints::For(std::int16_t questNum) {
    for (const Hint& hint : kHints) {
        if (static_cast<std::int16_t>(hint.quest) == questNum) {
            return RuvaLife::Text(hint.text);
        }
    }
    // A number with no row, such as a quest added to TaskBigs alone, ends here with an empty
    // string rather than an error.
    return {};
}
