/*
 * Scripts world 1's quests as a state machine held in the tasks' QuestNum values and the episode
 * number. DoTaskDialog starts an empty TaskDialogData, BuildDialog picks the builder for the
 * task's index, and the builder fills the record through Talk, Bubble, Give and Take after reading
 * progress with Q, Holds and Episode. The record mostly describes changes to be applied later,
 * while the queries read the live state shared through RuvaLife. At level start InitSmartObjects
 * first places everyone for the episode and then replays finished tasks, so the stage numbers
 * written by the builders must match the thresholds in TaskCompletedDoResort.
 */
#include "tasks/world1/TaskLevel1Controller.h"

#include <map>

#include "engine/core/GameObject.h"
#include "level/HeroChangerLogic.h"
#include "level/LevelCheckpointDirection.h"
#include "level/StopLogic.h"
#include "level/objects/Door2Logic.h"
#include "level/objects/Door3Logic.h"
#include "state/RuvaLife.h"
#include "tasks/PercBammerLogic.h"
#include "tasks/PercWizardOdbolLogic.h"
#include "tasks/PercWorld1Perc1Logic.h"
#include "tasks/world1/World1StoryGuide.h"
#include "tasks/world1/World1TownPlaces.h"

namespace {

// The four flags run clockwise from up: up, right, down, left. HasChangePosition is not set here,
// because Placed sets it on a copy when the spot is put to use.
TaskDialogHeroChanges Position(float x, float z, bool up, bool right, bool down, bool left) {
    TaskDialogHeroChanges changes;
    changes.Position = {x, z};
    changes.CanMoveUp = up;
    changes.CanMoveRight = right;
    changes.CanMoveDown = down;
    changes.CanMoveLeft = left;
    return changes;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// Finds the concrete door class at run time and calls that class's own OpenDoor. A null door fails
// both casts, so a door left unset in the scene is skipped.
void Open(DoorBaseLogic* door, bool withAnimationAndSound) {
    if (auto* d2 = dynamic_cast<Door2Logic*>(door)) {
        d2->OpenDoor(withAnimationAndSound);
    } else if (auto* d3 = dynamic_cast<Door3Logic*>(door)) {
        d3->OpenDoor(withAnimationAndSound);
    }
}

// Townsperson n sits at slot n - 1, the same slot as in PercPics. Raising kPercCount without
// adding a key here would leave a null pointer in the last slot.
const std::array<const char*, TaskLevel1Controller::kPercCount> kPercNames = {
    "names.perc1",  "names.perc2",  "names.perc3",  "names.perc4",  "names.perc5",
    "names.perc6",  "names.perc7",  "names.perc8",  "names.perc9",  "names.perc10",
    "names.perc11", "names.perc12", "names.perc13", "names.perc14", "names.perc15",
    "names.perc16", "names.perc17", "names.perc18", "names.perc19",
};

// The slot is the item number itself, with no shift: item 7 reads "items.item7". The order
// therefore has to follow the numbers passed to Give, Take and Holds.
const std::array<const char*, TaskLevel1Controller::kItemCount> kItemNames = {
    "items.item0",  "items.item1",  "items.item2",  "items.item3",  "items.item4",  "items.item5",
    "items.item6",  "items.item7",  "items.item8",  "items.item9",  "items.item10", "items.item11",
    "items.item12", "items.item13", "items.item14", "items.item15", "items.item16",
};

// Episode n sits at slot n - 1, and GetWorldTitles lets just episodes 1 to 7 reach this table.
const std::array<const char*, 7> kEpisodeDescs = {
    "levelui.episode1", "levelui.episode2", "levelui.episode3", "levelui.episode4",
    "levelui.episode5", "levelui.episode6", "levelui.episode7",
};

// Replaces the placeholder speaker H with the index of the hero in the dialog. Other speakers pass
// through unchanged, so a line written for a fixed hero or townsperson keeps its speaker.
int Speaker(HeroTypes hero, int speaker) {
    return speaker == World1Dialogs::H ? TaskController::HeroIndex(hero) : speaker;
}

// Line n (from 0) of a group, in the current language.
std::string Line(const DialogLines& lines, std::size_t n) {
    // Text keys count from 1 while n counts from 0: the first line of a group named "X" is read
    // from "dialog.X.1".
    return RuvaLife::Text("dialog." + std::string(lines.name) + "." + std::to_string(n + 1));
}

}  // namespace

// StartPosDotPlacer counts these four spots from 1. The first is hero 2's start in
// GetHeroStartedChanges, and the third, (34, -288), is where task 29 puts hero 2 when episode 2
// begins.
TaskLevel1Controller::TaskLevel1Controller()
    : _startPosDot1(Position(-30.0f, -82.0f, false, true, false, true)),
      _startPosDotPlacer{Position(12.0f, -120.0f, false, false, true, false),
                         Position(20.0f, -114.0f, false, false, false, true),
                         Position(34.0f, -288.0f, false, false, true, false),
                         Position(-32.0f, -274.0f, false, false, true, false)} {}

void TaskLevel1Controller::Init(LevelContoller& levelController) {
    TaskController::Init(levelController);
    _worldNum = kWorld;
}

std::optional<StoryStep> TaskLevel1Controller::NextStoryStep() const {
    return World1StoryGuide::Next();
}

const std::vector<TownPlace>& TaskLevel1Controller::TownPlaces() const {
    return World1TownPlaces::All();
}

// Starts with hero 1 in control and gives both heroes a place, hero 2 at the first placer spot.
TaskHeroDatasChanges TaskLevel1Controller::GetHeroStartedChanges() {
    TaskHeroDatasChanges changes(HeroTypes::Hero1);
    changes.Hero1Changes = Placed(_startPosDot1);
    changes.Hero2Changes = Placed(_startPosDotPlacer[0]);
    return changes;
}

// Works on a copy, so the stored spots stay plain coordinates and can be used again by other
// outcomes.
TaskDialogHeroChanges TaskLevel1Controller::Placed(const TaskDialogHeroChanges& position,
                                                   bool notNow) {
    TaskDialogHeroChanges changes = position;
    changes.HasChangePosition = true;
    changes.NotPlaceHeroAtTime = notNow;
    return changes;
}

// The episode's defaults have to come first, because finished tasks override them. In episode 4
// PercGamin is put at (-24.55, -200.85), and a task 43 at stage 9 then moves him to (97.53,
// -111.97). In the reverse order he would return to his old place on each level start.
void TaskLevel1Controller::InitSmartObjects() {
    InitPercesDefault();
    // Task 7 stands before task 18 because both move Perc2Logic. With both finished the later call
    // decides, leaving that character at (41, -11) and not at (20, -92). An index missing from the
    // task table is skipped.
    for (int index : {1, 7, 18, 21, 22, 28, 20, 30, 31, 37, 38, 43, 45, 46, 48, 52, 56}) {
        if (TaskModel* task = RuvaLife::Tasks().GetTaskModel(kWorld, index)) {
            TaskCompletedDoResort(*task, false);
        }
    }
}

// Sets what depends on the episode alone and looks at no task's stage. Each scene pointer is
// checked, so a level without one of these characters still starts.
void TaskLevel1Controller::InitPercesDefault() {
    if (PercBammer != nullptr) {
        PercBammer->AnimBacking();
    }
    const int episode = Episode();
    // Episode n uses slot n - 1. Outside 1 to 7, as in the episode 8 that task 29 asks for, no
    // group is switched on.
    if (episode >= 1 && episode <= 7) {
        SetActive(Enemies[static_cast<std::size_t>(episode - 1)], true);
    }
    if (episode == 1 && PercValenki != nullptr) {
        PercValenki->PlaceOnPosition({-21.32f, -114.15f}, 75.23f);
    }
    // This may be undone a moment later: the replay of task 37 at stage 6 disables the same
    // soldier.
    if (episode == 2 && PercBataSoldier != nullptr) {
        PercBataSoldier->PercEnable();
    }
    if (episode == 4) {
        if (PercGamin != nullptr) {
            PercGamin->PlaceOnPosition({-24.55f, -200.85f}, 136.52f);
        }
        if (PercBadFogner != nullptr) {
            PercBadFogner->PercEnable();
        }
        SetActive(FognersForEpisode4, true);
    }
    if (episode >= 4 && episode <= 7 && PercVeteran != nullptr) {
        PercVeteran->PlaceOnPosition({20.5f, -152.38f}, 0.0f);
    }
    if (episode >= 5 && episode <= 7) {
        SetActive(PercHarbosBata, true);
    }
}

// Turns a task's stage into lasting changes of the world: open doors, moved people, swapped flags.
// The flag travels on to the doors and to Perc2Logic's move, and level start passes false to
// restore the result silently. Most tests use >= so that a later stage keeps the change. A new
// final stage in a builder needs its threshold adjusted here too.
void TaskLevel1Controller::TaskCompletedDoResort(TaskModel& task, bool withAnimationAndSound) {
    if (task.WorldNum != kWorld) {
        return;
    }
    const int q = task.QuestNum;
    const bool anim = withAnimationAndSound;
    switch (task.TaskIndex) {
        case 7:
            // Stage 5 is written when the fish is handed over in _taskDoIndex7. The new place lies
            // beside task 18's dialog bubble, where this character's next dialog happens.
            if (q >= 5) {
                Open(Door1, anim);
                if (Perc2Logic != nullptr) {
                    Perc2Logic->TryPlaceOnPosition({20.0f, -92.0f}, 45.0f, anim);
                }
            }
            break;
        case 18:
            if (q >= 9) {
                Open(Door2, anim);
                if (Perc2Logic != nullptr) {
                    Perc2Logic->TryPlaceOnPosition({41.0f, -11.0f}, 90.0f, anim);
                }
            }
            break;
        case 20:
            if (q >= 9)
                Open(Doors3[0], anim);
            break;
        case 21:
            // Stage 2, not 9, finishes tasks 21 and 22, matching the doneQuest that their builders
            // pass to DoorAction.
            if (q >= 2)
                Open(Doors3[1], anim);
            break;
        case 22:
            if (q >= 2)
                Open(Doors3[2], anim);
            break;
        case 28:
            // Stage 2 comes from hero 1's first episode 1 talk at task 28, so the changer stays
            // inactive until then.
            if (q >= 2 && Changer1 != nullptr) {
                Changer1->ActivateChanger();
            }
            break;
        case 30:
            if (q >= 9)
                Open(Doors3[3], anim);
            break;
        case 31:
            // Stage 41 is written by the episode 4 outcome that leads to episode 7. The stages
            // used before it, up to 35, leave the flags alone.
            if (q >= 41) {
                SetActive(CityHallFlag1, true);
                SetActive(CityHallFlag2, false);
            }
            break;
        case 37:
            // An exact match: 6 is the stage that the escape dialog writes as it switches task 37
            // off.
            if (q == 6 && PercBataSoldier != nullptr) {
                PercBataSoldier->PercDisable();
            }
            break;
        case 38:
            if (q >= 9)
                Open(Doors3[4], anim);
            break;
        case 43:
            if (q >= 9 && PercGamin != nullptr) {
                PercGamin->PlaceOnPosition({97.53f, -111.97f}, 0.0f, 22.0f);
            }
            break;
        case 45:
            if (q >= 9)
                Open(Doors3[5], anim);
            break;
        case 46:
            if (q >= 9)
                Open(Doors3[6], anim);
            break;
        case 48:
            if (q >= 9)
                Open(Doors3[7], anim);
            break;
        case 52:
            if (q >= 9)
                Open(Doors3[8], anim);
            break;
        case 56:
            // Stage 6 is written by _taskDoIndex56. The left direction is opened and the stop
            // itself is also made inactive.
            if (q >= 6 && StopLogicNearBug != nullptr) {
                StopLogicNearBug->ChangeDirectionAccess(LevelCheckpointDirection::Left, true);
                StopLogicNearBug->IsActive = false;
            }
            break;
        default:
            break;
    }
}

// An episode outside 1 to 7 gets the general title and the "unknown" text, which also keeps the
// index into kEpisodeDescs within its seven entries.
TaskLevelTitles TaskLevel1Controller::GetWorldTitles() {
    const int episode = Episode();
    if (episode < 1 || episode > 7) {
        return {RuvaLife::Text("levelui.episode"), RuvaLife::Text("levelui.episode_unknown")};
    }
    return {RuvaLife::Text("levelui.episode_title", {{"number", std::to_string(episode)}}),
            RuvaLife::Text(kEpisodeDescs[static_cast<std::size_t>(episode - 1)])};
}

// Puts the speaker into a talking pose for the dialog. Each task listed here has a matching case
// in AfterTaskDialog that ends the pose, so a new case needs its partner there.
void TaskLevel1Controller::BeforeTaskDialog(TaskModel& task) {
    switch (task.TaskIndex) {
        case 4:
            if (Perc1Logic != nullptr)
                Perc1Logic->AnimTalking();
            break;
        case 7:
        case 18:
            if (Perc2Logic != nullptr)
                Perc2Logic->AnimStanding();
            break;
        case 23:
            if (PercBammer != nullptr)
                PercBammer->AnimSitting();
            break;
        case 32:
        case 37:
            if (PercBataSoldier != nullptr)
                PercBataSoldier->AnimTalking();
            break;
        case 44:
            if (PercBadFogner != nullptr)
                PercBadFogner->AnimTalking();
            break;
        default:
            break;
    }
}

void TaskLevel1Controller::AfterTaskDialog(TaskModel& task) {
    switch (task.TaskIndex) {
        case 4:
            if (Perc1Logic != nullptr)
                Perc1Logic->AnimWorking();
            break;
        case 7:
        case 18:
            if (Perc2Logic != nullptr) {
                // These are one below the finishing stages, 5 for task 7 and 9 for task 18. At
                // task 7 a QuestNum of 4 still shows the failed attempt and 5 shows the magic
                // working.
                const int threshold = task.TaskIndex == 7 ? 4 : 8;
                if (task.QuestNum > threshold) {
                    Perc2Logic->AnimDoMagic();
                } else {
                    Perc2Logic->AnimTryWizard();
                }
            }
            break;
        case 23:
            if (PercBammer != nullptr)
                PercBammer->AnimBacking();
            break;
        case 32:
        case 37:
            if (PercBataSoldier != nullptr)
                PercBataSoldier->AnimWorking();
            break;
        case 44:
            if (PercBadFogner != nullptr)
                PercBadFogner->AnimWorking();
            break;
        default:
            break;
    }
}

// Returns an empty string for a number outside 0 to 16, while item 0 has a text of its own.
std::string TaskLevel1Controller::GetInventoryItemTitle(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(kItemNames.size())) {
        return {};
    }
    return RuvaLife::Text(kItemNames[static_cast<std::size_t>(itemIndex)]);
}

// Townspeople count from 1, so 19 reads slot 18. Hero indices such as -1 and -2 give no value
// here.
std::optional<TaskDialogPercData> TaskLevel1Controller::GetLevelPercData(int percIndex) {
    if (percIndex < 1 || percIndex > kPercCount) {
        return std::nullopt;
    }
    const auto slot = static_cast<std::size_t>(percIndex - 1);
    return TaskDialogPercData(percIndex, RuvaLife::Text(kPercNames[slot]), PercPics[slot]);
}

// The result of BuildDialog is not needed: an index without a builder leaves the record with no
// lines and IsSuccess false, which changes nothing.
TaskDialogData TaskLevel1Controller::DoTaskDialog(TaskModel& task, HeroTypes hero) {
    TaskDialogData data;
    data.IsSuccess = false;
    data.DoDark = false;
    BuildDialog(task, hero, data);
    return data;
}

bool TaskLevel1Controller::BuildDialog(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    using Step = void (TaskLevel1Controller::*)(TaskModel&, HeroTypes, TaskDialogData&);
    // Built once, on the first call. The map allows gaps in the numbering, so a new task needs its
    // builder declared and an entry added here.
    static const std::map<int, Step> kSteps{
        {1, &TaskLevel1Controller::_taskDoIndex1},   {2, &TaskLevel1Controller::_taskDoIndex2},
        {3, &TaskLevel1Controller::_taskDoIndex3},   {4, &TaskLevel1Controller::_taskDoIndex4},
        {6, &TaskLevel1Controller::_taskDoIndex6},   {7, &TaskLevel1Controller::_taskDoIndex7},
        {16, &TaskLevel1Controller::_taskDoIndex16}, {17, &TaskLevel1Controller::_taskDoIndex17},
        {18, &TaskLevel1Controller::_taskDoIndex18}, {20, &TaskLevel1Controller::_taskDoIndex20},
        {21, &TaskLevel1Controller::_taskDoIndex21}, {22, &TaskLevel1Controller::_taskDoIndex22},
        {23, &TaskLevel1Controller::_taskDoIndex23}, {27, &TaskLevel1Controller::_taskDoIndex27},
        {28, &TaskLevel1Controller::_taskDoIndex28}, {29, &TaskLevel1Controller::_taskDoIndex29},
        {30, &TaskLevel1Controller::_taskDoIndex30}, {31, &TaskLevel1Controller::_taskDoIndex31},
        {32, &TaskLevel1Controller::_taskDoIndex32}, {33, &TaskLevel1Controller::_taskDoIndex33},
        {34, &TaskLevel1Controller::_taskDoIndex34}, {35, &TaskLevel1Controller::_taskDoIndex35},
        {37, &TaskLevel1Controller::_taskDoIndex37}, {38, &TaskLevel1Controller::_taskDoIndex38},
        {39, &TaskLevel1Controller::_taskDoIndex39}, {40, &TaskLevel1Controller::_taskDoIndex40},
        {41, &TaskLevel1Controller::_taskDoIndex41}, {42, &TaskLevel1Controller::_taskDoIndex42},
        {43, &TaskLevel1Controller::_taskDoIndex43}, {44, &TaskLevel1Controller::_taskDoIndex44},
        {45, &TaskLevel1Controller::_taskDoIndex45}, {46, &TaskLevel1Controller::_taskDoIndex46},
        {47, &TaskLevel1Controller::_taskDoIndex47}, {48, &TaskLevel1Controller::_taskDoIndex48},
        {49, &TaskLevel1Controller::_taskDoIndex49}, {50, &TaskLevel1Controller::_taskDoIndex50},
        {51, &TaskLevel1Controller::_taskDoIndex51}, {52, &TaskLevel1Controller::_taskDoIndex52},
        {53, &TaskLevel1Controller::_taskDoIndex53}, {54, &TaskLevel1Controller::_taskDoIndex54},
        {55, &TaskLevel1Controller::_taskDoIndex55}, {56, &TaskLevel1Controller::_taskDoIndex56},
    };
    const auto step = kSteps.find(task.TaskIndex);
    if (step == kSteps.end()) {
        return false;
    }
    (this->*step->second)(task, hero, data);
    return true;
}

void TaskLevel1Controller::Talk(TaskDialogData& data, HeroTypes hero, const DialogLines& lines) {
    for (std::size_t n = 0; n < lines.speakers.size(); ++n) {
        data.AddDialogMsg(Speaker(hero, lines.speakers[n]), Line(lines, n));
    }
}

void TaskLevel1Controller::Talk(TaskDialogData& data, HeroTypes hero, const DialogLines& lines,
                                int bubbleSpeaker, glm::vec3 heroBubble, bool heroBubbleRight) {
    for (std::size_t n = 0; n < lines.speakers.size(); ++n) {
        const int speaker = Speaker(hero, lines.speakers[n]);
        const std::string text = Line(lines, n);
        // Compared after Speaker has resolved the placeholder, so a line written for H also gets
        // the fixed bubble when the hero in the dialog is bubbleSpeaker.
        if (speaker == bubbleSpeaker) {
            data.AddDialogMsg(speaker, text, heroBubble, heroBubbleRight);
        } else {
            data.AddDialogMsg(speaker, text);
        }
    }
}

// One place serves the whole dialog, so a second call replaces the first.
void TaskLevel1Controller::Bubble(TaskDialogData& data, glm::vec3 pos, bool right) {
    data.BubblePerces = pos;
    data.BubbleLookToRight = right;
}

// Only records the change, so Holds keeps giving the old answer until the outcome is applied. No
// position is passed, so the gain effect appears at the current hero.
void TaskLevel1Controller::Give(TaskDialogData& data, HeroTypes hero, int item) {
    data.InventoryChanges.emplace_back(true, hero, kWorld, item);
}

void TaskLevel1Controller::Take(TaskDialogData& data, HeroTypes hero, int item) {
    data.InventoryChanges.emplace_back(false, hero, kWorld, item);
}

TaskModel& TaskLevel1Controller::Task(int taskIndex) {
    // The world's table always holds every scripted index.
    return *RuvaLife::Tasks().GetTaskModel(kWorld, taskIndex);
}

// Reads a task missing from the table as stage 0, the same as one not yet started. Task has no
// such fallback and must be given an index that exists.
int TaskLevel1Controller::Q(int taskIndex) {
    const TaskModel* task = RuvaLife::Tasks().GetTaskModel(kWorld, taskIndex);
    return task != nullptr ? task->QuestNum : 0;
}

bool TaskLevel1Controller::Holds(HeroTypes hero, int item) {
    return RuvaLife::UserState().HasHeroInventory(kWorld, hero, item);
}

int TaskLevel1Controller::Episode() {
    return RuvaLife::UserState().EpisodeNum;
}

// Moves the boatman to stage 1, the stage at which _taskDoIndex4 offers the rod, once task 7 has
// been started. Otherwise it returns ChangeNone's entry, so callers can push the result without a
// test.
TaskDialogTaskForEnable TaskLevel1Controller::_taskChangingTask4() {
    const TaskModel& t4 = Task(4);
    if (t4.IsActive && Q(7) > 0) {
        return t4.ChangeQuest(1);
    }
    return t4.ChangeNone();
}

// Called when the fish is caught. Below stage 5 it makes task 7 an Action, which selects the
// hand-over branch of _taskDoIndex7, and highlights it. From stage 5 on the fish has been
// delivered and nothing is reopened.
TaskDialogTaskForEnable TaskLevel1Controller::_taskChangingTask7() {
    const TaskModel& t7 = Task(7);
    if (t7.IsActive && t7.QuestNum < 5) {
        return t7.ChangeEnableAndHightLightAndType(true, true, TaskTypes::Action);
    }
    return t7.ChangeNone();
}
