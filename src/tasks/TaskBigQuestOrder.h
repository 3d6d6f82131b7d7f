// Sort key of one row of the quest log: rows that hold a quest come first, in their present
// order, and empty rows follow.
#pragma once

#include <cstdint>
#include <vector>

class TaskBigQuestOrder {
public:
    TaskBigQuestOrder(int weight, std::int16_t questNum) : Weight(weight), QuestNum(questNum) {}

    // The key of a row holding `questNum`; a negative number is an empty row.
    static TaskBigQuestOrder ForRow(std::int16_t questNum);
    // Stable sort by Weight ascending.
    static void Sort(std::vector<TaskBigQuestOrder>& rows);

    int Weight;
    std::int16_t QuestNum;
};
