/*
 * Weights filled rows 0 and empty rows 1, so that a stable sort of quest numbers 4, -1, 2 gives 4,
 * 2, -1.
 */
#include "tasks/TaskBigQuestOrder.h"

#include <algorithm>

TaskBigQuestOrder TaskBigQuestOrder::ForRow(std::int16_t questNum) {
    return TaskBigQuestOrder(questNum < 0 ? 1 : 0, questNum);
}

void TaskBigQuestOrder::Sort(std::vector<TaskBigQuestOrder>& rows) {
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const TaskBigQuestOrder& a, const TaskBigQuestOrder& b) { return a.Weight < b.Weight; });
}
