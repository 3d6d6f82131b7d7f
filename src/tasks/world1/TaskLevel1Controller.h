// The quest script of world 1: Rich and his farmhand Jack win back the farm, free the town
// from Harbos and collect the farm's profit. Builds the dialog of every task, places the
// townspeople and replays the world changes of finished tasks at level start.
#pragma once

#include <array>
#include <string>

#include "state/TaskDialogHeroChanges.h"
#include "tasks/TaskController.h"
#include "tasks/world1/World1Dialogs.h"

namespace engine {
class GameObject;
}
class Door2Logic;
class Door3Logic;
class HeroChangerLogic;
class PercBammerLogic;
class PercWizardOdbolLogic;
class PercWorld1Perc1Logic;
class StopLogic;

class TaskLevel1Controller : public TaskController {
public:
    static constexpr int kWorld = 1;
    static constexpr int kPercCount = 19;
    // The items a hero of world 1 can carry, numbered from 0 ("nothing").
    static constexpr int kItemCount = 17;

    // Set in the scene. PercPics[n - 1] is the portrait of townsperson n.
    std::array<std::string, kPercCount> PercPics;
    // Door1 and Door2 have their own type and stand alone; from 3 on, door n is Doors3[n - 3], for
    // example Door7 at [4].
    Door2Logic* Door1 = nullptr;
    Door2Logic* Door2 = nullptr;
    // Door3 ... Door11 at [0] ... [8].
    std::array<Door3Logic*, 9> Doors3{};
    HeroChangerLogic* Changer1 = nullptr;
    // The enemy groups of episodes 1 ... 7 at [0] ... [6], inactive in the scene.
    std::array<engine::GameObject*, 7> Enemies{};
    PercWorld1Perc1Logic* Perc1Logic = nullptr;
    PercWizardOdbolLogic* Perc2Logic = nullptr;
    ::PercBammerLogic* PercBammer = nullptr;
    // Mayor2 moves this soldier to the yard after a null check, so that talk also works in a scene
    // without him.
    PercWorld1Perc1Logic* PercBataSoldier = nullptr;
    PercWorld1Perc1Logic* PercGamin = nullptr;
    PercWorld1Perc1Logic* PercBadFogner = nullptr;
    PercWorld1Perc1Logic* PercVeteran = nullptr;
    PercWorld1Perc1Logic* PercValenki = nullptr;
    engine::GameObject* PercHarbosBata = nullptr;
    engine::GameObject* FognersForEpisode4 = nullptr;
    engine::GameObject* CityHallFlag1 = nullptr;
    engine::GameObject* CityHallFlag2 = nullptr;
    StopLogic* StopLogicNearBug = nullptr;

    TaskLevel1Controller();

    void Init(LevelContoller& levelController) override;
    void InitSmartObjects() override;
    TaskLevelTitles GetWorldTitles() override;
    TaskHeroDatasChanges GetHeroStartedChanges() override;
    void BeforeTaskDialog(TaskModel& taskModel) override;
    void AfterTaskDialog(TaskModel& taskModel) override;
    std::string GetInventoryItemTitle(int itemIndex) override;
    TaskDialogData DoTaskDialog(TaskModel& taskModel, HeroTypes heroType) override;
    std::optional<StoryStep> NextStoryStep() const override;
    const std::vector<TownPlace>& TownPlaces() const override;

    // The fixed hero positions the story uses.
    const TaskDialogHeroChanges& StartPosDot1() const { return _startPosDot1; }
    // n must be 1 to 4, while the builders index the array from 0: StartPosDotPlacer(4) is the
    // place Mayor3 uses as _startPosDotPlacer[3].
    const TaskDialogHeroChanges& StartPosDotPlacer(int n) const {
        return _startPosDotPlacer[n - 1];
    }

protected:
    void TaskCompletedDoResort(TaskModel& taskModel, bool withAnimationAndSound = false) override;
    std::optional<TaskDialogPercData> GetLevelPercData(int percIndex) override;

private:
    void InitPercesDefault();
    // Plays lines into the record; speaker 0 becomes the hero who started the task.
    static void Talk(TaskDialogData& data, HeroTypes hero, const DialogLines& lines);
    // The same, with the lines of hero `bubbleSpeaker` (-1 or -2) bubbled at a fixed place.
    static void Talk(TaskDialogData& data, HeroTypes hero, const DialogLines& lines,
                     int bubbleSpeaker, glm::vec3 heroBubble, bool heroBubbleRight);
    // Called at the top of a builder, ahead of the early returns, so that each of its branches has
    // the bubble place.
    static void Bubble(TaskDialogData& data, glm::vec3 pos, bool right);
    // Item numbers are bare ints and must match between giver and taker: Mayor1 gives 6 and task
    // 20 takes 6, task 50 gives 15 and task 52 takes 15.
    static void Give(TaskDialogData& data, HeroTypes hero, int item);
    static void Take(TaskDialogData& data, HeroTypes hero, int item);
    // Returns a reference, so a builder can also write another task directly, as _taskDoIndex50
    // does with the stage of task 4.
    static TaskModel& Task(int taskIndex);
    static int Q(int taskIndex);
    static bool Holds(HeroTypes hero, int item);
    static int Episode();
    // Takes the position by const reference and returns a new record, so the shared start places
    // stay as they are.
    static TaskDialogHeroChanges Placed(const TaskDialogHeroChanges& position, bool notNow = false);
    // False for an index without a script.
    bool BuildDialog(TaskModel& task, HeroTypes hero, TaskDialogData& data);

    // Call it after task 7's QuestNum is written: _taskDoIndex7 sets stage 2 first because this
    // entry depends on it.
    TaskDialogTaskForEnable _taskChangingTask4();
    // Pushed by _taskDoIndex1 in the same outcome that gives item 1, the item _taskDoIndex7 asks
    // for once its type is no longer Dialog.
    TaskDialogTaskForEnable _taskChangingTask7();

    void _taskDoIndex1(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex2(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex3(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex4(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex6(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex7(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex16(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex17(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex18(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex20(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex21(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex22(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex23(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex27(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex28(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex29(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex30(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex31(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex32(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex33(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex34(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex35(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex37(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex38(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex39(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex40(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex41(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex42(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex43(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex44(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex45(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex46(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex47(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex48(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex49(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex50(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex51(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex52(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex53(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex54(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex55(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void _taskDoIndex56(TaskModel& task, HeroTypes hero, TaskDialogData& data);

    // The mayor's dialog, episode by episode.
    void Mayor1(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void Mayor2(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void Mayor3(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    void Mayor4(TaskModel& task, HeroTypes hero, TaskDialogData& data);
    // The fallback for episodes without a mayor script and for stages that Mayor3 and Mayor4 do
    // not handle; it changes no state.
    void MayorSmallTalk(TaskModel& task, HeroTypes hero, TaskDialogData& data);

    // A door that opens when its action task reached stage 9 (2 for the farm's two back
    // doors): the task takes the item and switches itself off.
    void DoorAction(TaskModel& task, HeroTypes hero, TaskDialogData& data, int item, int doneQuest);

    TaskDialogHeroChanges _startPosDot1;
    // [0] and [1] are for heroes 1 and 2 when Mayor2 ends its episode, and Mayor4 reuses them; [2]
    // is for hero 2 after the bank step of task 29, [3] for hero 1 after Mayor3.
    std::array<TaskDialogHeroChanges, 4> _startPosDotPlacer;
};
