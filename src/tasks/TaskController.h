// The base of a world's quest script: names its speakers and items, builds the dialog of a
// started task, and applies a finished dialog's outcome to the progress records (saving
// quest milestones). It also carries the level's task flow, which the level reaches
// through ILevelTasks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "level/ILevelTasks.h"
#include "state/HeroTypes.h"
#include "state/TaskHeroDatasChanges.h"
#include "tasks/ITaskUi.h"
#include "tasks/LevelTaskFlow.h"
#include "tasks/StoryStep.h"
#include "tasks/TaskDialogData.h"
#include "tasks/TaskDialogPercData.h"
#include "tasks/TaskLevelTitles.h"
#include "tasks/TownPlace.h"

namespace engine {
class GameObject;
}
class DialogBubbleLogic;
class LevelContoller;
class TaskModel;
struct TaskDialogInventoryChange;

class TaskController : public engine::Component, public ILevelTasks {
public:
    // Set in the scene: portraits (sprite names), the parent of the world's collectable
    // items, one picture per item index, the interface (never null: the controller's own
    // do-nothing one when the level has no HUD) and the two speech bubbles.
    std::string PercHeroPic;
    std::string PercHeroJackPic;
    std::string PercNonePic;
    engine::GameObject* ObjectWithItems = nullptr;
    std::vector<std::string> InventoryItemsPics;
    ITaskUi* Ui = &_noUi;
    DialogBubbleLogic* Bubble1 = nullptr;
    DialogBubbleLogic* Bubble2 = nullptr;

    TaskController() : _flow(*this) {}

    // The quest script, world by world.
    void Init(LevelContoller& levelController) override;
    void InitSmartObjects() override {}
    void InitItemObjects(int worldNum) override;
    virtual TaskLevelTitles GetWorldTitles();
    TaskHeroDatasChanges GetHeroStartedChanges() override;
    virtual void BeforeTaskDialog(TaskModel& /*taskModel*/) {}
    virtual void AfterTaskDialog(TaskModel& /*taskModel*/) {}
    virtual std::string GetInventoryItemTitle(int /*itemIndex*/) { return {}; }
    virtual TaskDialogData DoTaskDialog(TaskModel& taskModel, HeroTypes heroType);
    // The step that moves the story on now; none for a world without a guided story.
    virtual std::optional<StoryStep> NextStoryStep() const { return std::nullopt; }
    // The places of the world's town its map can name; none for a world without a story.
    virtual const std::vector<TownPlace>& TownPlaces() const;

    int worldNum() const override { return _worldNum; }
    int WorldNum() const { return _worldNum; }
    LevelContoller* GetLevelContoller() const { return _levelController; }
    void NewInventoryObjectForHeroAnimation(const TaskDialogInventoryChange& inventObj);
    // The empty name for an index without a picture.
    std::string GetInventoryItemPic(int itemIndex) override;
    TaskDialogPercData GetPercData(int percIndex);
    // The speaker index of a hero: -1 for Rich, -2 for anyone else.
    static int HeroIndex(HeroTypes heroType) { return heroType == HeroTypes::Hero1 ? -1 : -2; }
    // Applies a successful dialog's outcome to the records, saves milestones, lets the world
    // follow and refreshes the level. taskModel may be empty.
    void TaskCompleted(const TaskDialogData& dialogData, TaskModel* taskModel);

    // The level's task flow.
    void TasksInits() override { _flow.TasksInits(); }
    void SignInits() override { _flow.SignInits(); }
    void TaskSteppedIn(int taskIndexNum, TaskDotLogic* taskDot) override {
        _flow.TaskSteppedIn(taskIndexNum, taskDot);
    }
    void TaskActionHide() override { _flow.TaskActionHide(); }
    void TaskActonDo() override { _flow.TaskActonDo(); }
    // Called by the dialog window when its last message is closed.
    void TaskActonEnd(const TaskDialogData& dialogData) { _flow.TaskActonEnd(dialogData); }
    LevelTaskFlow& Flow() { return _flow; }
    const LevelTaskFlow& Flow() const { return _flow; }

    void Update() override;
    void Describe(nlohmann::json& out) const override;

protected:
    virtual void TaskCompletedDoResort(TaskModel& /*taskModel*/,
                                       bool /*withAnimationAndSound*/ = false) {}
    // Nothing for an index the world has no speaker for (the base's stranger is used then).
    virtual std::optional<TaskDialogPercData> GetLevelPercData(int percIndex);

    int _worldNum = 0;
    LevelContoller* _levelController = nullptr;

private:
    void ApplyBigQuestChange(const TaskBigQuestChanges& change);

    LevelTaskFlow _flow;
    // The interface that shows nothing, for levels without a HUD.
    ITaskUi _noUi;
};
