/*
 * Looks up the hint for a big quest in a fixed table built into the program. For compares the
 * number it is given with each entry's quest and hands both texts of the match to
 * RuvaLife::GetString, which picks one by the current language. No chosen text is kept, so a
 * change of language shows from the next call on.
 */
#include "state/BigQuestHints.h"

#include <array>

#include "state/RuvaLife.h"
#include "state/TaskBigs.h"

namespace {

// The texts point at string literals, which live as long as the program, so an entry owns nothing.
struct Hint {
    TaskBigs quest;
    const char* en;
    const char* ru;
};

// The array size must equal the number of entries: more do not compile, and fewer leave zeroed
// ones at the end, whose null texts must not reach std::string. Order matters only if a quest is
// listed twice, when the first entry wins. The Russian texts call Jack Иван and Kathy Катя.
constexpr std::array<Hint, 22> kHints{{
    {TaskBigs::E1_GotoFarm, "Head west to the farm gate", "Идите на запад, к воротам фермы"},
    {TaskBigs::E1_BringFish, "Fish with the boatman's rod, then see Varlok",
     "Поймайте рыбу удочкой лодочника и идите к Варлоку"},
    {TaskBigs::E1_TalkMayor1, "See mayor Bammer at the city hall",
     "Зайдите к мэру Баммеру в мэрию"},
    {TaskBigs::E1_GetFarm, "Take the farm key to the farm gate", "Отнесите ключ к воротам фермы"},
    {TaskBigs::E1_FindJack, "Ask Kathy, the mayor's daughter", "Спросите Катю, дочь мэра"},
    {TaskBigs::E1_BringDocs, "As Jack, take the farm papers to the mayor",
     "Иваном отнесите документы на ферму мэру"},
    {TaskBigs::E1_RequestBank, "See Monro the banker at the bank",
     "Зайдите к банкиру Монро в банк"},
    {TaskBigs::E2_SaveJack, "Jack is held in the Battalion", "Иван заперт в Батальоне"},
    {TaskBigs::E2_GetAccessToBat, "Ask the veteran and the gamin for a pass",
     "Спросите пропуск у ветерана и беспризорника"},
    {TaskBigs::E2_AccessEscapeFromBat, "Talk to the officer and the soldier inside",
     "Поговорите с офицером и солдатом внутри"},
    {TaskBigs::E3_TalkToKathy, "As Jack, go to Kathy", "Иваном идите к Кате"},
    {TaskBigs::E3_Revolt, "Win the workers and the lumberjack, then the officer",
     "Уговорите рабочих и дровосека, потом офицера"},
    {TaskBigs::E3_TalkMayor, "Tell mayor Bammer at the city hall",
     "Расскажите мэру Баммеру в мэрии"},
    {TaskBigs::E4_RichSalvation, "Ask the gamin how to open the way out",
     "Спросите беспризорника, как открыть выход"},
    {TaskBigs::E4_FindHelmet, "Ask the veteran about the helmet", "Спросите ветерана о шлеме"},
    {TaskBigs::E4_DealHelmetWithBata, "See the officer in the Battalion",
     "Зайдите к офицеру в Батальон"},
    {TaskBigs::E4_GetAccessToGov, "Mizeron at the market has the castle key",
     "Ключ от замка у Мизерона на рынке"},
    {TaskBigs::E4_DeliverFlour, "Ask the miller, then the market's worker",
     "Спросите мельника, потом рабочего рынка"},
    {TaskBigs::E4_FindBoatman, "Send the boatman by the river to Mizeron",
     "Позовите лодочника у реки к Мизерону"},
    {TaskBigs::E4_BataAccessGov, "Report to the officer in the Battalion",
     "Доложите офицеру в Батальоне"},
    {TaskBigs::E5_TalkToMayor, "See mayor Bammer at the city hall",
     "Зайдите к мэру Баммеру в мэрию"},
    {TaskBigs::GetProfit, "Collect the profit from Monro at the bank",
     "Заберите прибыль у Монро в банке"},
}};

}  // namespace

std::string BigQuestHints::For(std::int16_t questNum) {
    for (const Hint& hint : kHints) {
        if (static_cast<std::int16_t>(hint.quest) == questNum) {
            return RuvaLife::GetString(hint.en, hint.ru);
        }
    }
    // Many quest numbers end here: the quest log has 200 positions and the table covers 22 quests.
    return {};
}
