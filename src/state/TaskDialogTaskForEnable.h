// A complete new state for one task, carried by a dialog's outcome and applied to the task
// table when the dialog ends.
#pragma once

#include <cstdint>

#include "state/TaskTypes.h"

struct TaskDialogTaskForEnable {
    TaskDialogTaskForEnable(std::int32_t world, std::int32_t taskIndex, bool enable, bool highLight,
                            TaskTypes taskType, std::int16_t questNum)
        : World(world),
          TaskIndex(taskIndex),
          Enable(enable),
          HighLight(highLight),
          TaskType(taskType),
          QuestNum(questNum) {}

    // Copies with one field replaced.
    TaskDialogTaskForEnable ChangeQuest(std::int16_t questNum) const;
    TaskDialogTaskForEnable ChangeEnable(bool enabled) const;
    TaskDialogTaskForEnable ChangeHightLight(bool hightLight) const;
    TaskDialogTaskForEnable ChangeTaskType(TaskTypes taskType) const;

    std::int32_t World;
    std::int32_t TaskIndex;
    bool Enable;
    bool HighLight;
    TaskTypes TaskType;
    std::int16_t QuestNum;
};
