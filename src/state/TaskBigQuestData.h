// One big quest of the quest log: given to the player (listed) and completed.
#pragma once

#include <cstdint>

struct TaskBigQuestData {
    explicit TaskBigQuestData(std::int16_t questIndex) : QuestIndex(questIndex) {}

    std::int16_t QuestIndex;
    bool IsShowed = false;
    bool IsCompleted = false;
};
