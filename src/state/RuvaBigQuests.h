// The quest log ("beq.kfd"): for each of the 200 big quests whether it is shown and whether
// it is completed, and which one was completed last. A quest's number is its position.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/file_system/FileManagedClass.h"
#include "state/TaskBigQuestData.h"

class RuvaBigQuests : public FileManagedClass {
public:
    static constexpr int kQuestCount = 200;

    RuvaBigQuests();

    std::int16_t GetLastCompletedNum() const { return _lastCompletedQuest; }
    // Appends, in number order, every quest that is shown and not completed.
    void GetShowedNums(std::vector<std::int16_t>& result) const;
    // Numbers outside the log are ignored by the setters and read as false.
    void SetShowState(std::int16_t bigQuestNum, bool isShow);
    void SetCompletedState(std::int16_t bigQuestNum);
    bool IsShowed(std::int16_t bigQuestNum) const;
    bool IsCompleted(std::int16_t bigQuestNum) const;

    std::vector<FileManagerData> ConvertToSaveData() const override;
    void LoadFromSaveData(const std::vector<FileManagerData>& datas) override;

private:
    TaskBigQuestData* Find(std::int16_t bigQuestNum);
    const TaskBigQuestData* Find(std::int16_t bigQuestNum) const;

    // -1 until a quest is completed.
    std::int16_t _lastCompletedQuest = -1;
    std::vector<TaskBigQuestData> _bigQuestList;
};
