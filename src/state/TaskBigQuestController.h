// The titles of the big quests, in the current language, for the quest log and its notices.
#pragma once

#include <cstdint>
#include <string>

class TaskBigQuestController {
public:
    // "-" for a number that has no quest.
    std::string GetBigQuestData(std::int16_t questNum) const;
};
