// The level's task flow, from a hero stopping on a task point to the refreshed HUD: which
// task is chosen, the dialog start and end, the darkened wait, the speech bubbles, and the
// task points following the task table.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "state/HeroTypes.h"
#include "state/TaskDialogHeroChanges.h"
#include "state/TaskTypes.h"
#include "tasks/TaskDialogData.h"

class DialogBubbleLogic;
class HeroMan;
class LevelContoller;
class TaskController;
class TaskDotLogic;
class TaskModel;

class LevelTaskFlow {
public:
    // The outcome waits this long behind the darkening overlay.
    static constexpr float kDarkWait = 1.0f;

    explicit LevelTaskFlow(TaskController& script) : _script(script) {}

    void Init(LevelContoller* level) { _level = level; }

    void TasksInits();
    void SignInits();
    TaskDotLogic* GetTaskDot(int world, int taskIndex) const;
    void TaskSteppedIn(int taskIndexNum, TaskDotLogic* taskDot);
    void TaskActionShow();
    void TaskActionHide();
    void TaskActonDo();
    void TaskActonEnd(const TaskDialogData& dialogData);
    void TaskActonEndAfter(const TaskDialogData& dialogData);
    // Counts down the darkened wait; the outcome is applied when it runs out.
    void Tick(float dt);
    bool InDarkWait() const { return _darkWait.has_value(); }

    void TaskSetEnable(bool enable, TaskModel& task);
    void TaskHighLight(bool enable, TaskModel& task);
    void Hero1TaskChangePos(const TaskDialogHeroChanges& heroChanges);
    void Hero2TaskChangePos(const TaskDialogHeroChanges& heroChanges);

    // Called by the dialog window for every message; BubbleHide before the next one.
    void BubbleShow(bool isHero, bool lookRight, glm::vec3 pos);
    void BubbleHide();

    TaskModel* CurrentTask() const { return _currentTask; }
    TaskDotLogic* CurrentTaskDot() const { return _currentTaskDot; }
    const std::vector<TaskDotLogic*>& TasksDots() const { return _tasksDots; }

private:
    HeroMan* CurrentHero() const;

    TaskController& _script;
    LevelContoller* _level = nullptr;
    std::vector<TaskDotLogic*> _tasksDots;
    TaskModel* _currentTask = nullptr;
    TaskTypes _currentTaskType = TaskTypes::Dialog;
    TaskDotLogic* _currentTaskDot = nullptr;
    DialogBubbleLogic* _currentBubble = nullptr;

    struct DarkWait {
        TaskDialogData dialog;
        TaskModel* task;
        float timeLeft;
    };
    std::optional<DarkWait> _darkWait;
};
