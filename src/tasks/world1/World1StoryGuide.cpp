/*
 * Finds the player's next story step by going down one ordered table and returning the first row
 * of the current episode whose test still fails. No progress is stored here: the tests read the
 * live task, quest and inventory records when Next runs, so the answer follows those records from
 * call to call. Row order is therefore story order, and a row's episode number has to match the
 * one in the user state. The table is built once and shared by later calls.
 */
#include "tasks/world1/World1StoryGuide.h"

#include <vector>

#include "state/RuvaLife.h"
#include "state/TaskBigs.h"
#include "state/TaskData.h"
#include "state/UserStateData.h"

namespace {

// Task and inventory lookups in this file are made in this world, so the task numbers in the table
// mean points of world 1.
constexpr int kWorld = 1;
constexpr HeroTypes R = HeroTypes::Hero1;
constexpr HeroTypes J = HeroTypes::Hero2;

// The task's quest number, or 0 when there is no model for it. The table's tests ask for at least
// 1, so a missing task leaves its step open instead of skipping it.
int Q(int task) {
    const TaskModel* model = RuvaLife::Tasks().GetTaskModel(kWorld, task);
    return model != nullptr ? model->QuestNum : 0;
}

// A missing task counts as inactive. The steps for tasks 16 and 3 test `!Active`, so for them a
// missing model means done, the opposite of what Q gives.
bool Active(int task) {
    const TaskModel* model = RuvaLife::Tasks().GetTaskModel(kWorld, task);
    return model != nullptr && model->IsActive;
}

bool Holds(HeroTypes hero, int item) {
    return RuvaLife::UserState().HasHeroInventory(kWorld, hero, item);
}

// One row of the table. `done` is a plain function pointer, so the lambdas in the rows can't
// capture anything and have to fetch what they need from the records.
struct GuideStep {
    int episode;
    StoryStep step;
    // True once the records show the step done; the last step of an episode ends it.
    bool (*done)();
};

// The result has 16 bits, so a quest value has to stay at or below 32767 to come through the cast
// unchanged.
constexpr std::int16_t Quest(TaskBigs quest) {
    return static_cast<std::int16_t>(quest);
}

// The test for a step that stays open until the episode number itself changes. It closes episodes
// 1 to 4; a row put after it in the same episode would not be reached.
bool Never() {
    return false;
}

// The vector is a function-local static, built on the first call and kept until the program ends,
// so the returned reference stays valid.
const std::vector<GuideStep>& Steps() {
    using B = TaskBigs;
    // Rows may share a task and differ in the threshold: task 23 closes the mayor step at 2, the
    // papers step at 3 and the farm key step at 5. A test may also read another task than its row
    // names, as the row of task 39 is closed by Q(17) >= 4. Where an item is fetched, the later
    // quest number is tested as well, so the step stays closed if the hero no longer holds the
    // item.
    static const std::vector<GuideStep> steps = {
        // The way to the farm, the rubble, the wizard's fish; the mayor, Kathy and the farm.
        {1, {16, R, -1, "guide.e1_sign"}, [] { return !Active(16); }},
        {1, {6, R, Quest(B::E1_GotoFarm), "guide.e1_rubble"}, [] { return Q(6) > 0; }},
        {1, {7, R, Quest(B::E1_GotoFarm), "guide.e1_wizard"}, [] { return Q(7) >= 2; }},
        {1, {4, R, Quest(B::E1_BringFish), "guide.e1_boatman"}, [] { return Q(4) >= 2; }},
        {1, {3, R, Quest(B::E1_BringFish), "guide.e1_rod"}, [] { return !Active(3); }},
        {1, {1, R, Quest(B::E1_BringFish), "guide.e1_fish"}, [] { return Q(1) > 0; }},
        {1, {7, R, Quest(B::E1_BringFish), "guide.e1_give_fish"}, [] { return Q(7) >= 5; }},
        {1, {20, R, Quest(B::E1_GotoFarm), "guide.e1_farm_gate"}, [] { return Q(20) >= 2; }},
        {1, {23, R, Quest(B::E1_TalkMayor1), "guide.e1_mayor"}, [] { return Q(23) >= 2; }},
        {1, {28, R, Quest(B::E1_FindJack), "guide.e1_kathy"}, [] { return Q(28) >= 2; }},
        {1, {21, R, Quest(B::E1_BringDocs), "guide.e1_back_door"}, [] { return Q(21) >= 2; }},
        {1, {23, R, Quest(B::E1_BringDocs), "guide.e1_papers"}, [] { return Q(23) >= 3; }},
        {1, {28, J, Quest(B::E1_GetFarm), "guide.e1_jack_kathy"}, [] { return Q(28) >= 3; }},
        {1, {23, R, Quest(B::E1_GetFarm), "guide.e1_farm_key"}, [] { return Q(23) >= 5; }},
        {1, {20, R, Quest(B::E1_GetFarm), "guide.e1_open_farm"}, [] { return Q(20) >= 9; }},
        {1, {29, R, Quest(B::E1_RequestBank), "guide.e1_bank"}, Never},
        // The Battalion pass, the soldier and Jack's escape.
        {2, {30, R, Quest(B::E2_SaveJack), "guide.e2_gate"}, [] { return Q(30) >= 2; }},
        {2, {39, R, Quest(B::E2_GetAccessToBat), "guide.e2_veteran"}, [] { return Q(17) >= 4; }},
        {2, {17, R, Quest(B::E2_GetAccessToBat), "guide.e2_buy_pass"}, [] { return Q(17) >= 9; }},
        {2, {30, R, Quest(B::E2_GetAccessToBat), "guide.e2_show_pass"}, [] { return Q(30) >= 9; }},
        {2, {31, R, Quest(B::E2_SaveJack), "guide.e2_officer"}, [] { return Q(31) >= 4; }},
        {2,
         {32, R, Quest(B::E2_AccessEscapeFromBat), "guide.e2_soldier_id"},
         [] { return Q(32) >= 6; }},
        {2,
         {31, R, Quest(B::E2_AccessEscapeFromBat), "guide.e2_officer_ready"},
         [] { return Q(31) >= 8; }},
        {2,
         {23, R, Quest(B::E2_AccessEscapeFromBat), "guide.e2_mayor"},
         [] { return Q(23) >= 20; }},
        {2,
         {31, R, Quest(B::E2_AccessEscapeFromBat), "guide.e2_officer_quiet"},
         [] { return Q(31) >= 10; }},
        {2, {37, R, Quest(B::E2_SaveJack), "guide.e2_yard"}, [] { return Q(37) >= 6; }},
        {2, {38, J, Quest(B::E2_SaveJack), "guide.e2_escape"}, [] { return Q(38) >= 9; }},
        {2, {23, J, Quest(B::E2_SaveJack), "guide.e2_jack_mayor"}, Never},
        // Kathy's revolt, the wizard's milk, the workers and the lumberjack.
        {3, {28, J, Quest(B::E3_TalkToKathy), "guide.e3_kathy"}, [] { return Q(28) >= 31; }},
        {3, {31, R, Quest(B::E3_Revolt), "guide.e3_officer"}, [] { return Q(18) >= 2; }},
        {3, {18, R, Quest(B::E3_Revolt), "guide.e3_wizard"}, [] { return Q(18) >= 3; }},
        {3,
         {40, J, Quest(B::E3_Revolt), "guide.e3_milk"},
         [] { return Holds(J, 10) || Q(18) >= 9; }},
        {3, {18, J, Quest(B::E3_Revolt), "guide.e3_give_milk"}, [] { return Q(18) >= 9; }},
        {3, {41, J, Quest(B::E3_Revolt), "guide.e3_workers"}, [] { return Q(41) >= 2; }},
        {3, {42, R, Quest(B::E3_Revolt), "guide.e3_lumberjack"}, [] { return Q(42) >= 2; }},
        {3, {31, R, Quest(B::E3_Revolt), "guide.e3_officer_revolt"}, [] { return Q(31) >= 31; }},
        {3, {23, R, Quest(B::E3_TalkMayor), "guide.e3_mayor"}, Never},
        // The way out, the helmet, the market, the flour, the boatman and the castle.
        {4, {43, R, Quest(B::E4_RichSalvation), "guide.e4_kid"}, [] { return Q(43) >= 9; }},
        {4, {46, R, Quest(B::E4_RichSalvation), "guide.e4_kid_door"}, [] { return Q(46) >= 9; }},
        {4, {44, R, Quest(B::E4_RichSalvation), "guide.e4_fogner"}, [] { return Q(44) >= 5; }},
        {4, {45, R, Quest(B::E4_RichSalvation), "guide.e4_fogner_door"}, [] { return Q(45) >= 9; }},
        {4, {23, R, Quest(B::E4_RichSalvation), "guide.e4_mayor"}, [] { return Q(23) >= 32; }},
        {4, {49, R, Quest(B::E4_FindHelmet), "guide.e4_veteran"}, [] { return Q(49) >= 2; }},
        {4, {23, R, Quest(B::E4_FindHelmet), "guide.e4_mayor_market"}, [] { return Q(23) >= 33; }},
        {4, {48, R, Quest(B::E4_FindHelmet), "guide.e4_market_door"}, [] { return Q(48) >= 9; }},
        {4, {50, J, Quest(B::E4_FindHelmet), "guide.e4_mizeron"}, [] { return Q(50) >= 4; }},
        {4, {53, R, Quest(B::E4_DeliverFlour), "guide.e4_miller"}, [] { return Q(53) >= 2; }},
        {4, {41, J, Quest(B::E4_DeliverFlour), "guide.e4_worker_wool"}, [] { return Q(41) >= 11; }},
        {4,
         {42, R, Quest(B::E4_DeliverFlour), "guide.e4_lumberjack_paddock"},
         [] { return Q(42) >= 11; }},
        {4, {41, J, Quest(B::E4_DeliverFlour), "guide.e4_worker_key"}, [] { return Q(41) >= 12; }},
        {4, {22, J, Quest(B::E4_DeliverFlour), "guide.e4_paddock"}, [] { return Q(22) >= 2; }},
        {4,
         {54, J, Quest(B::E4_DeliverFlour), "guide.e4_wool"},
         [] { return Holds(J, 16) || Q(53) >= 3; }},
        {4, {53, J, Quest(B::E4_DeliverFlour), "guide.e4_give_wool"}, [] { return Q(53) >= 3; }},
        {4, {51, R, Quest(B::E4_DeliverFlour), "guide.e4_carts"}, [] { return Q(51) >= 2; }},
        {4, {53, R, Quest(B::E4_DeliverFlour), "guide.e4_flour"}, [] { return Q(53) >= 9; }},
        {4, {50, R, Quest(B::E4_FindHelmet), "guide.e4_helmet"}, [] { return Q(50) >= 9; }},
        {4, {23, R, Quest(B::E4_FindHelmet), "guide.e4_give_helmet"}, [] { return Q(23) >= 34; }},
        {4,
         {31, R, Quest(B::E4_DealHelmetWithBata), "guide.e4_officer"},
         [] { return Q(31) >= 35; }},
        {4,
         {50, R, Quest(B::E4_GetAccessToGov), "guide.e4_castle_key"},
         [] { return Q(50) >= 11; }},
        {4, {4, R, Quest(B::E4_FindBoatman), "guide.e4_boatman"}, [] { return Q(4) >= 61; }},
        {4, {50, R, Quest(B::E4_GetAccessToGov), "guide.e4_take_key"}, [] { return Q(50) >= 12; }},
        {4, {52, R, Quest(B::E4_GetAccessToGov), "guide.e4_castle"}, [] { return Q(52) >= 9; }},
        {4, {31, R, Quest(B::E4_BataAccessGov), "guide.e4_report"}, Never},
        // The bank's profit ends the game.
        {7, {29, R, Quest(B::GetProfit), "guide.e7_profit"}, [] { return Q(29) >= 999; }},
    };
    return steps;
}

}  // namespace

// Starts from the top on each call, so a step whose test turns false again becomes the next step
// again. Example: in episode 1 with task 16 inactive, Q(6) at 1 and Q(7) at 0, the first two rows
// pass and the row "guide.e1_wizard" is returned.
std::optional<StoryStep> World1StoryGuide::Next() {
    const int episode = RuvaLife::UserState().EpisodeNum;
    for (const GuideStep& step : Steps()) {
        // The episode is compared first, so tests of other episodes don't run. That matters
        // because the same task returns in several episodes with other thresholds.
        if (step.episode == episode && !step.done()) {
            return step.step;
        }
    }
    // Reached for an episode that has no rows, such as 5 or 6, and in episode 7 once Q(29) is 999
    // or more.
    return std::nullopt;
}
