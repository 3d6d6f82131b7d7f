// One quest-log change carried by a dialog outcome: a quest shown (or hidden) and/or
// completed. A change that is set makes its outcome a milestone that is saved at once.
#pragma once

#include <cstdint>

#include "state/TaskBigs.h"

class TaskBigQuestChanges {
public:
    void SetAsNew(TaskBigs bigQuestNum);
    void SetAsCompleted(TaskBigs bigQuestNum);

    bool HasChanging = false;
    std::int16_t BigQuestNum = 0;
    // The quest's shown state changes to IsNew.
    bool ChangingNew = false;
    bool IsNew = false;
    bool ChangingCompleted = false;
};
