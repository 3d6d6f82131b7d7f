// One task of a world: how far its conversation has got, its kind, and whether its task
// point is active and highlighted. The Change... queries build outcomes without touching it.
#pragma once

#include <cstdint>

#include "state/TaskDialogTaskForEnable.h"
#include "state/TaskTypes.h"

class TaskModel {
public:
    TaskModel(int worldNum, int taskIndex, TaskTypes taskType, bool isActive,
              bool isHightLight = false)
        : WorldNum(worldNum),
          TaskIndex(taskIndex),
          TaskType(taskType),
          IsActive(isActive),
          IsHightLight(isHightLight) {}

    void ChangeTaskTypeDo(TaskTypes taskType) { TaskType = taskType; }
    void ChangeQuestDo(std::int16_t questNum) { QuestNum = questNum; }

    // The task's present state, and that state with the named fields replaced.
    TaskDialogTaskForEnable ChangeNone() const;
    TaskDialogTaskForEnable ChangeQuest(std::int16_t questNum) const;
    TaskDialogTaskForEnable ChangeEnable(bool enabled) const;
    TaskDialogTaskForEnable ChangeHightLight(bool hightLight) const;
    TaskDialogTaskForEnable ChangeEnableAndHightLight(bool enabled, bool hightLight) const;
    TaskDialogTaskForEnable ChangeTaskType(TaskTypes taskType) const;
    TaskDialogTaskForEnable ChangeEnableAndHightLightAndType(bool enabled, bool hightLight,
                                                             TaskTypes taskType) const;

    int WorldNum;
    // Number of the task within its world; task points name their task by it.
    int TaskIndex;
    // Stage of the conversation: 0 before the first talk.
    std::int16_t QuestNum = 0;
    TaskTypes TaskType;
    bool IsActive;
    bool IsHightLight;
};
