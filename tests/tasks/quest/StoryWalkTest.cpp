// Walks the whole story of world 1 at the script level, task by task, in story order, and
// checks after every step everything the step changes: money, both inventories, the current
// hero, every task's state, the episode and story, the big quests and the opened doors.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "level/LevelContoller.h"
#include "state/TaskBigs.h"

namespace {

using questtest::QuestWorld;
using B = TaskBigs;
constexpr HeroTypes R = HeroTypes::Hero1;
constexpr HeroTypes J = HeroTypes::Hero2;
constexpr TaskTypes kAction = TaskTypes::Action;
constexpr TaskTypes kDialog = TaskTypes::Dialog;

// One change of one task's state; several changes of one task apply in order.
struct Change {
    enum Field { Quest, Active, Light, Type } field;
    int task;
    int value;
};

using Changes = std::vector<Change>;

Changes Q(int task, int quest) {
    return {{Change::Quest, task, quest}};
}
Changes Lit(int task, bool lit = true) {
    return {{Change::Light, task, lit}};
}
Changes Unlit(int task) {
    return Lit(task, false);
}
Changes Retype(int task, TaskTypes type) {
    return {{Change::Type, task, static_cast<int>(type)}};
}
// Switching a task on or off clears its highlight, unless it is switched on lit.
Changes On(int task, bool lit = false) {
    return {{Change::Active, task, 1}, {Change::Light, task, lit}};
}
Changes Off(int task) {
    return {{Change::Active, task, 0}, {Change::Light, task, 0}};
}
Changes operator+(Changes a, const Changes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The doors the quest script opens (1 ... 11) and the other world changes it makes.
constexpr int kChanger = QuestWorld::kChanger;
constexpr int kFlag = QuestWorld::kFlag;

struct Step {
    int task;
    HeroTypes hero;
    // Items the hero picks up in the streets on his way to the task.
    std::vector<int> pickups = {};
    // Money the step takes.
    int spent = 0;
    // Items given (+n) and taken (-n) for each hero.
    std::vector<int> rich = {};
    std::vector<int> jack = {};
    Changes tasks = {};
    std::vector<B> opens = {};
    std::vector<B> closes = {};
    // Doors and other world changes that appear with this step.
    std::vector<int> world = {};
    // The episode and story after the step, when it changes them.
    int episode = 0;
    int story = 0;
    // The hero in control after the step, when it is not the one who played it.
    std::optional<HeroTypes> next = std::nullopt;
};

// Who plays each step: Rich unless the townsperson only talks to Jack, the item is in
// Jack's hands, or Jack is the one the story is about.
const std::vector<Step> kStory = {
    // Episode 1: the way to the farm, the rubble, the wizard, the boatman and the fish.
    {.task = 16, .hero = R, .tasks = Off(16), .opens = {B::E1_GotoFarm}},
    {.task = 6, .hero = R, .tasks = Q(6, 1) + Unlit(6)},
    {.task = 7, .hero = R, .tasks = Q(7, 2) + Unlit(7) + Q(4, 1), .opens = {B::E1_BringFish}},
    {.task = 4, .hero = R, .tasks = Q(4, 2) + On(3) + Retype(3, kAction)},
    {.task = 3, .hero = R, .rich = {+2}, .tasks = Off(3) + On(1) + Retype(1, kAction)},
    {.task = 1, .hero = R, .rich = {-2, +1}, .tasks = Q(1, 1) + On(7, true) + Retype(7, kAction)},
    {.task = 7,
     .hero = R,
     .rich = {-1},
     // Each entry carries its task's whole state: switching the boatman off later in the
     // same record keeps his quest number.
     .tasks =
         Q(7, 5) + Off(7) + Retype(7, kDialog) + On(18) + Off(6) + Off(3) + Off(4) + On(20, true),
     .closes = {B::E1_BringFish},
     .world = {1}},
    // The farm gate, the mayor, Kathy, the documents and the farm key.
    {.task = 20,
     .hero = R,
     .tasks = Q(20, 2) + Retype(20, kAction) + Unlit(20) + Lit(23),
     .opens = {B::E1_TalkMayor1},
     .closes = {B::E1_GotoFarm}},
    {.task = 23,
     .hero = R,
     .tasks = Q(23, 2) + Unlit(23) + Lit(28),
     .opens = {B::E1_FindJack},
     .closes = {B::E1_TalkMayor1}},
    {.task = 28,
     .hero = R,
     .tasks = Q(28, 2) + Unlit(28),
     .opens = {B::E1_BringDocs},
     .closes = {B::E1_FindJack},
     .world = {kChanger}},
    {.task = 21,
     .hero = R,
     .pickups = {3},
     .rich = {-3},
     .tasks = Q(21, 2) + Off(21),
     .world = {4}},
    {.task = 23,
     .hero = R,
     .pickups = {4},
     .rich = {-4},
     .tasks = Q(23, 4),
     .opens = {B::E1_GetFarm},
     .closes = {B::E1_BringDocs}},
    {.task = 28, .hero = J, .tasks = Q(28, 3)},
    {.task = 23, .hero = R, .spent = 90000, .rich = {+6}, .tasks = Q(23, 5)},
    {.task = 20,
     .hero = R,
     .rich = {-6},
     .tasks = Q(20, 9) + Off(20),
     .opens = {B::E1_RequestBank},
     .closes = {B::E1_GetFarm},
     .world = {3}},
    {.task = 29,
     .hero = R,
     .tasks = Unlit(29),
     .opens = {B::E2_SaveJack},
     .closes = {B::E1_RequestBank},
     .episode = 2,
     .story = 2},
    // Episode 2: the Battalion pass, the soldier and Jack's escape.
    {.task = 30, .hero = R, .tasks = Q(30, 2), .opens = {B::E2_GetAccessToBat}},
    {.task = 39, .hero = R, .tasks = Q(17, 4)},
    {.task = 17,
     .hero = R,
     .spent = 40000,
     .rich = {+7},
     .tasks = Q(17, 9) + On(30) + Retype(30, kAction)},
    {.task = 30,
     .hero = R,
     .rich = {-7},
     .tasks = Q(30, 9) + Off(30),
     .closes = {B::E2_GetAccessToBat},
     .world = {6}},
    {.task = 31, .hero = R, .tasks = Q(31, 4), .opens = {B::E2_AccessEscapeFromBat}},
    {.task = 32, .hero = R, .pickups = {9}, .spent = 50, .rich = {-9}, .tasks = Q(32, 6)},
    {.task = 31, .hero = R, .tasks = Q(31, 8)},
    {.task = 23, .hero = R, .spent = 50000, .tasks = Q(23, 20) + Off(32) + On(37)},
    {.task = 31, .hero = R, .tasks = Q(31, 10)},
    {.task = 37,
     .hero = R,
     .jack = {+8},
     .tasks = Q(37, 6) + Off(37) + Q(31, 20) + On(23, true),
     .closes = {B::E2_AccessEscapeFromBat}},
    {.task = 38, .hero = J, .jack = {-8}, .tasks = Q(38, 9) + Off(38), .world = {7}},
    {.task = 23,
     .hero = J,
     .tasks = Q(23, 21) + Unlit(23),
     .opens = {B::E3_TalkToKathy},
     .closes = {B::E2_SaveJack},
     .episode = 3,
     .story = 3,
     .next = R},
    // Episode 3: Kathy's revolt, the wizard's milk, the workers and the lumberjack.
    {.task = 28,
     .hero = J,
     .tasks = Q(28, 31),
     .opens = {B::E3_Revolt},
     .closes = {B::E3_TalkToKathy}},
    {.task = 31, .hero = R, .tasks = Q(18, 2)},
    {.task = 18, .hero = R, .tasks = Q(18, 3) + Q(40, 2)},
    {.task = 40, .hero = J, .jack = {+10}, .tasks = Q(40, 1)},
    {.task = 18, .hero = J, .jack = {-10}, .tasks = Q(18, 9) + Off(18), .world = {2}},
    {.task = 41, .hero = J, .tasks = Q(41, 2)},
    {.task = 42, .hero = R, .spent = 9000, .tasks = Q(42, 2)},
    {.task = 31,
     .hero = R,
     .spent = 229000,
     .tasks = Q(31, 31),
     .opens = {B::E3_TalkMayor},
     .closes = {B::E3_Revolt}},
    {.task = 23,
     .hero = R,
     .tasks = Q(23, 31) + On(23, true) + Off(17) + Off(39) + On(49),
     .opens = {B::E4_RichSalvation},
     .closes = {B::E3_TalkMayor},
     .episode = 4,
     .story = 4},
    // Episode 4: the helmet, the market, the flour and the boatman. The gamin takes a
    // helmet Rich does not hold yet, which takes nothing.
    {.task = 43, .hero = R, .spent = 120, .rich = {+13}, .tasks = Q(43, 9) + Off(43)},
    {.task = 46, .hero = R, .rich = {-13}, .tasks = Q(46, 9) + Off(46), .world = {9}},
    {.task = 44, .hero = R, .rich = {+11}, .tasks = Q(44, 5)},
    {.task = 45, .hero = R, .rich = {-11}, .tasks = Q(45, 9) + Off(45), .world = {8}},
    {.task = 23,
     .hero = R,
     .tasks = Q(23, 32) + On(23),
     .opens = {B::E4_FindHelmet},
     .closes = {B::E4_RichSalvation}},
    {.task = 49, .hero = R, .tasks = Q(49, 2)},
    {.task = 23, .hero = R, .spent = 91830, .rich = {+14}, .tasks = Q(23, 33)},
    {.task = 48, .hero = R, .rich = {-14}, .tasks = Q(48, 9) + Off(48), .world = {10}},
    {.task = 50, .hero = J, .tasks = Q(50, 4), .opens = {B::E4_DeliverFlour}},
    {.task = 53, .hero = R, .tasks = Q(53, 2)},
    {.task = 41, .hero = J, .tasks = Q(41, 11)},
    {.task = 42, .hero = R, .tasks = Q(42, 11)},
    {.task = 41, .hero = J, .jack = {+5}, .tasks = Q(41, 12) + Q(54, 12)},
    {.task = 22, .hero = J, .jack = {-5}, .tasks = Q(22, 2) + Off(22), .world = {5}},
    {.task = 54, .hero = J, .jack = {+16}, .tasks = Q(54, 1)},
    {.task = 53, .hero = J, .jack = {-16}, .tasks = Q(53, 3) + Q(41, 13) + Q(42, 12)},
    {.task = 51, .hero = R, .spent = 10000, .tasks = Q(51, 2)},
    {.task = 53, .hero = R, .tasks = Q(53, 9), .closes = {B::E4_DeliverFlour}},
    {.task = 50, .hero = R, .rich = {+12}, .tasks = Q(50, 9)},
    {.task = 23,
     .hero = R,
     .rich = {-12},
     .tasks = Q(23, 34),
     .opens = {B::E4_DealHelmetWithBata},
     .closes = {B::E4_FindHelmet}},
    {.task = 31,
     .hero = R,
     .tasks = Q(31, 35),
     .opens = {B::E4_GetAccessToGov},
     .closes = {B::E4_DealHelmetWithBata}},
    {.task = 50,
     .hero = R,
     .tasks = Q(50, 11) + Q(4, 60) + On(4) + Q(49, 3),
     .opens = {B::E4_FindBoatman}},
    {.task = 4, .hero = R, .tasks = Q(4, 61) + Off(4)},
    {.task = 50, .hero = R, .rich = {+15}, .tasks = Q(50, 12), .closes = {B::E4_FindBoatman}},
    {.task = 52,
     .hero = R,
     .rich = {-15},
     .tasks = Q(52, 9) + Off(52),
     .opens = {B::E4_BataAccessGov},
     .closes = {B::E4_GetAccessToGov},
     .world = {11}},
    {.task = 31,
     .hero = R,
     .tasks = Q(31, 41),
     .opens = {B::GetProfit},
     .closes = {B::E4_BataAccessGov},
     .world = {kFlag},
     .episode = 7,
     .story = 7},
    // Episode 7: the bank's profit ends the game.
    {.task = 29,
     .hero = R,
     .tasks = Q(29, 999),
     .closes = {B::GetProfit},
     .episode = 8,
     .story = 8},
};

struct TaskState {
    int quest;
    int type;
    bool active;
    bool lit;
    bool operator==(const TaskState&) const = default;
};

// Everything a step may change, in one comparable record.
struct Progress {
    std::vector<std::optional<TaskState>> tasks;
    long long money;
    std::multiset<int> rich;
    std::multiset<int> jack;
    // A completed quest stays shown, as done.
    std::set<std::int16_t> showed;
    std::set<std::int16_t> completed;
    int episode;
    int story;
    std::set<int> world;
};

std::multiset<int> Inventory(HeroTypes hero) {
    std::multiset<int> items;
    for (const auto& slot : *RuvaLife::UserState().GetInventory(1, hero)) {
        if (slot.WorldNum == 1) {
            items.insert(slot.ItemIndex);
        }
    }
    return items;
}

Progress Now(const QuestWorld& quest) {
    Progress p;
    for (int i = 0; i < TaskData::kWorld1TaskCount; ++i) {
        const TaskModel* t = RuvaLife::Tasks().GetTaskModel(1, i);
        p.tasks.push_back(t == nullptr ? std::nullopt
                                       : std::optional<TaskState>(
                                             TaskState{t->QuestNum, static_cast<int>(t->TaskType),
                                                       t->IsActive, t->IsHightLight}));
    }
    p.money = RuvaLife::UserState().TotalMoney;
    p.rich = Inventory(R);
    p.jack = Inventory(J);
    for (int q = 0; q < RuvaBigQuests::kQuestCount; ++q) {
        const auto num = static_cast<std::int16_t>(q);
        if (RuvaLife::UserQuests().IsShowed(num)) {
            p.showed.insert(num);
        }
        if (RuvaLife::UserQuests().IsCompleted(num)) {
            p.completed.insert(num);
        }
    }
    p.episode = RuvaLife::UserState().EpisodeNum;
    p.story = RuvaLife::UserState().StoryNum;
    p.world = quest.WorldChanges();
    return p;
}

void Trade(std::multiset<int>& items, const std::vector<int>& changes) {
    for (int change : changes) {
        if (change > 0) {
            items.insert(change);
        } else if (auto held = items.find(-change); held != items.end()) {
            items.erase(held);
        }
    }
}

// What the row says the progress is after the step, starting from what it was before.
Progress Expected(Progress p, const Step& step) {
    p.money -= step.spent;
    Trade(p.rich, step.rich);
    Trade(p.jack, step.jack);
    for (const Change& c : step.tasks) {
        TaskState& t = *p.tasks.at(static_cast<std::size_t>(c.task));
        switch (c.field) {
            case Change::Quest:
                t.quest = c.value;
                break;
            case Change::Active:
                t.active = c.value != 0;
                break;
            case Change::Light:
                t.lit = c.value != 0;
                break;
            case Change::Type:
                t.type = c.value;
                break;
        }
    }
    for (B quest : step.opens) {
        p.showed.insert(static_cast<std::int16_t>(quest));
    }
    for (B quest : step.closes) {
        p.completed.insert(static_cast<std::int16_t>(quest));
    }
    p.episode = step.episode > 0 ? step.episode : p.episode;
    p.story = step.story > 0 ? step.story : p.story;
    p.world.insert(step.world.begin(), step.world.end());
    return p;
}

void ExpectSame(const Progress& actual, const Progress& expected) {
    for (std::size_t i = 0; i < expected.tasks.size(); ++i) {
        if (!expected.tasks[i] || *actual.tasks[i] == *expected.tasks[i]) {
            continue;
        }
        const TaskState& a = *actual.tasks[i];
        const TaskState& e = *expected.tasks[i];
        EXPECT_EQ(a.quest, e.quest) << "quest number of task " << i;
        EXPECT_EQ(a.active, e.active) << "task " << i << " enabled";
        EXPECT_EQ(a.lit, e.lit) << "task " << i << " highlighted";
        EXPECT_EQ(a.type, e.type) << "type of task " << i;
    }
    EXPECT_EQ(actual.money, expected.money) << "money";
    EXPECT_EQ(actual.rich, expected.rich) << "Rich's inventory";
    EXPECT_EQ(actual.jack, expected.jack) << "Jack's inventory";
    EXPECT_EQ(actual.showed, expected.showed) << "big quests shown";
    EXPECT_EQ(actual.completed, expected.completed) << "big quests completed";
    EXPECT_EQ(actual.episode, expected.episode) << "episode";
    EXPECT_EQ(actual.story, expected.story) << "story";
    EXPECT_EQ(actual.world, expected.world) << "doors and world changes";
}

std::string Where(std::size_t i, const Step& step) {
    return "step " + std::to_string(i) + ", task " + std::to_string(step.task) + " by " +
           (step.hero == R ? "Rich" : "Jack");
}

TEST(QuestStoryWalk, EveryStepDoesWhatTheScriptSaysFromTheFarmToTheProfit) {
    QuestWorld quest;
    EXPECT_TRUE(quest.WorldChanges().empty());
    for (std::size_t i = 0; i < kStory.size(); ++i) {
        const Step& step = kStory[i];
        SCOPED_TRACE(Where(i, step));
        for (int item : step.pickups) {
            RuvaLife::UserState().InventoryAdd(1, step.hero, item);
        }
        const TaskModel* task = RuvaLife::Tasks().GetTaskModel(1, step.task);
        ASSERT_NE(task, nullptr);
        ASSERT_TRUE(task->IsActive);
        const Progress expected = Expected(Now(quest), step);
        quest.Play(step.task, step.hero);
        ASSERT_TRUE(quest.built);
        ASSERT_TRUE(quest.last.IsSuccess);
        ExpectSame(Now(quest), expected);
        EXPECT_EQ(quest.level().GetCurrentHeroType(), step.next.value_or(step.hero));
        EXPECT_EQ(quest.last.IsMilestone(), !step.opens.empty() || !step.closes.empty());
    }
    EXPECT_TRUE(RuvaLife::UserState().IsGameCompleted());
    // Each new episode left the level and came back through a reload of the saved files.
    EXPECT_EQ(quest.levelBuilds, 6);
    EXPECT_GT(quest.savedMilestones, 30);
    EXPECT_TRUE(quest.badSaves.empty());
    EXPECT_EQ(
        questtest::SavedBytes(),
        questtest::RecordBytes(RuvaLife::Tasks(), RuvaLife::UserState(), RuvaLife::UserQuests()));
}

}  // namespace
