// What the task engine asks of the level's interface: the task panel, the dialog window,
// the HUD's notices for new items and quests, and the darkening overlay. Every operation
// does nothing by default, so a level without them holds the shared None() and runs on.
#pragma once

#include <cstdint>

#include "state/HeroTypes.h"
#include "tasks/TaskDialogData.h"

class TaskModel;

class ITaskUi {
public:
    virtual ~ITaskUi() = default;

    // Task panel: the action button for an Action task, the dialog button for a Dialog task,
    // no button for a Helper task (the engine starts that one by itself).
    virtual void TaskActionShow(const TaskModel& /*task*/) {}
    virtual void TaskActionHide() {}
    // Plays the dialog message by message and calls TaskController::TaskActonEnd with it when
    // the last one is closed; the window owns the record until then. True when it took the
    // dialog; false (no window) lets the engine end the dialog at once.
    virtual bool TaskActonDialogDo(const TaskModel& /*task*/, HeroTypes /*hero*/,
                                   const TaskDialogData& /*dialog*/) {
        return false;
    }
    virtual void InventoryNew(int /*world*/, int /*itemIndex*/, HeroTypes /*hero*/) {}
    virtual void BigQuestNew(std::int16_t /*questNum*/) {}
    virtual void BigQuestCompleted(std::int16_t /*questNum*/) {}
    // The darkening overlay (DarkerUI).
    virtual void DoDark() {}
    virtual void DoLight() {}
};
