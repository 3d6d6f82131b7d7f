/*
 * Each method copies the whole state, replaces one field and returns the copy, leaving the
 * original as it was. Calls can therefore be chained, each one keeping what the earlier ones
 * replaced.
 */
#include "state/TaskDialogTaskForEnable.h"

TaskDialogTaskForEnable TaskDialogTaskForEnable::ChangeQuest(std::int16_t questNum) const {
    TaskDialogTaskForEnable copy = *this;
    copy.QuestNum = questNum;
    return copy;
}

TaskDialogTaskForEnable TaskDialogTaskForEnable::ChangeEnable(bool enabled) const {
    TaskDialogTaskForEnable copy = *this;
    copy.Enable = enabled;
    return copy;
}

TaskDialogTaskForEnable TaskDialogTaskForEnable::ChangeHightLight(bool hightLight) const {
    TaskDialogTaskForEnable copy = *this;
    copy.HighLight = hightLight;
    return copy;
}

TaskDialogTaskForEnable TaskDialogTaskForEnable::ChangeTaskType(TaskTypes taskType) const {
    TaskDialogTaskForEnable copy = *this;
    copy.TaskType = taskType;
    return copy;
}
