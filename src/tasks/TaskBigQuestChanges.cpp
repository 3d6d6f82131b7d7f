/*
 * Records one quest-log change; when both setters are called, the quest number passed last serves
 * both flags.
 */
#include "tasks/TaskBigQuestChanges.h"

void TaskBigQuestChanges::SetAsNew(TaskBigs bigQuestNum) {
    HasChanging = true;
    ChangingNew = true;
    IsNew = true;
    BigQuestNum = static_cast<std::int16_t>(bigQuestNum);
}

void TaskBigQuestChanges::SetAsCompleted(TaskBigs bigQuestNum) {
    HasChanging = true;
    ChangingCompleted = true;
    BigQuestNum = static_cast<std::int16_t>(bigQuestNum);
}
