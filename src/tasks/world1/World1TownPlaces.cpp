/*
 * Holds the fixed list of places on the town map, each row joining a text key, a task number and
 * the quests tied to the place; it is built on the first call and shared afterwards.
 */
#include "tasks/world1/World1TownPlaces.h"

#include "state/TaskBigs.h"

namespace {

constexpr std::int16_t Q(TaskBigs quest) {
    return static_cast<std::int16_t>(quest);
}

}  // namespace

const std::vector<TownPlace>& World1TownPlaces::All() {
    using B = TaskBigs;
    // One quest may stand under two places: E1_BringFish is listed for the lake and the boatman,
    // E3_Revolt for the wizard and the forest, E4_GetAccessToGov for the market and the castle.
    static const std::vector<TownPlace> places = {
        {"townmap.place_lake", 1, {Q(B::E1_BringFish)}},
        {"townmap.place_boatman", 3, {Q(B::E1_BringFish), Q(B::E4_FindBoatman)}},
        {"townmap.place_wizard", 18, {Q(B::E3_Revolt)}},
        {"townmap.place_farm", 20, {Q(B::E1_GotoFarm), Q(B::E1_GetFarm)}},
        {"townmap.place_cityhall",
         23,
         {Q(B::E1_TalkMayor1), Q(B::E1_BringDocs), Q(B::E3_TalkMayor), Q(B::E5_TalkToMayor)}},
        {"townmap.place_kathy", 28, {Q(B::E1_FindJack), Q(B::E3_TalkToKathy)}},
        {"townmap.place_bank", 29, {Q(B::E1_RequestBank), Q(B::GetProfit)}},
        {"townmap.place_battalion",
         30,
         {Q(B::E2_SaveJack), Q(B::E4_DealHelmetWithBata), Q(B::E4_BataAccessGov)}},
        {"townmap.place_forest", 41, {Q(B::E3_Revolt)}},
        {"townmap.place_wasteland", 43, {Q(B::E4_RichSalvation)}},
        {"townmap.place_market", 48, {Q(B::E4_FindHelmet), Q(B::E4_GetAccessToGov)}},
        {"townmap.place_castle", 52, {Q(B::E4_GetAccessToGov)}},
        {"townmap.place_mill", 53, {Q(B::E4_DeliverFlour)}},
    };
    return places;
}
