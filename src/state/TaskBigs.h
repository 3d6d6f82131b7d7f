// The big quests of the quest log ("Find Jack", "Get the farm back"); the value is the quest
// number kept in RuvaBigQuests and carried by a dialog outcome.
#pragma once

#include <cstdint>

enum class TaskBigs : std::int16_t {
    E1_GotoFarm = 0,
    E1_BringFish = 1,
    E1_TalkMayor1 = 2,
    E1_GetFarm = 3,
    E1_FindJack = 4,
    E1_BringDocs = 5,
    E1_RequestBank = 6,
    E2_SaveJack = 7,
    E2_GetAccessToBat = 8,
    E2_AccessEscapeFromBat = 9,
    E3_TalkToKathy = 10,
    E3_Revolt = 11,
    E3_TalkMayor = 12,
    E4_RichSalvation = 13,
    E4_FindHelmet = 14,
    E4_DealHelmetWithBata = 15,
    E4_GetAccessToGov = 16,
    E4_DeliverFlour = 17,
    E4_FindBoatman = 18,
    E4_BataAccessGov = 19,
    E5_TalkToMayor = 23,
    // The last quest of the game.
    GetProfit = 199,
};
