/*
 * Builds dialog outcomes from a task's present state. ChangeNone takes the snapshot, and the other
 * queries replace fields in it, so whatever a query does not name keeps the value it had at the
 * time of the call.
 */
#include "state/TaskModel.h"

TaskDialogTaskForEnable TaskModel::ChangeNone() const {
    return TaskDialogTaskForEnable(WorldNum, TaskIndex, IsActive, IsHightLight, TaskType, QuestNum);
}

TaskDialogTaskForEnable TaskModel::ChangeQuest(std::int16_t questNum) const {
    return ChangeNone().ChangeQuest(questNum);
}

TaskDialogTaskForEnable TaskModel::ChangeEnable(bool enabled) const {
    return ChangeNone().ChangeEnable(enabled);
}

TaskDialogTaskForEnable TaskModel::ChangeHightLight(bool hightLight) const {
    return ChangeNone().ChangeHightLight(hightLight);
}

TaskDialogTaskForEnable TaskModel::ChangeEnableAndHightLight(bool enabled, bool hightLight) const {
    // The second call is made on the returned outcome, not on the task; starting again from the
    // task would lose the new enabled value.
    return ChangeEnable(enabled).ChangeHightLight(hightLight);
}

TaskDialogTaskForEnable TaskModel::ChangeTaskType(TaskTypes taskType) const {
    return ChangeNone().ChangeTaskType(taskType);
}

TaskDialogTaskForEnable TaskModel::ChangeEnableAndHightLightAndType(bool enabled, bool hightLight,
                                                                    TaskTypes taskType) const {
    return ChangeEnableAndHightLight(enabled, hightLight).ChangeTaskType(taskType);
}
