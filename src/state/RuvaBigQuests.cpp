/*
 * Keeps a fixed list of quest flags indexed by quest number and converts it to and from a flat
 * list of typed values for saving. The setters and the single-quest queries go through Find, which
 * answers a number outside the list with null and a logged warning. ConvertToSaveData and
 * LoadFromSaveData must agree on the order of the values, including the random ones that loading
 * skips.
 */
#include "state/RuvaBigQuests.h"

#include "engine/core/Log.h"
#include "framework/helpers/MathHelpers.h"

namespace {
// Two random values, two flags for each quest, then one more random value and the last completed
// number: 2 + 400 + 2 = 404.
constexpr std::size_t kValueCount = 2 + 2 * RuvaBigQuests::kQuestCount + 2;
}

RuvaBigQuests::RuvaBigQuests() {
    _bigQuestList.reserve(kQuestCount);
    for (int quest = 0; quest < kQuestCount; ++quest) {
        _bigQuestList.emplace_back(static_cast<std::int16_t>(quest));
    }
}

void RuvaBigQuests::GetShowedNums(std::vector<std::int16_t>& result) const {
    for (const TaskBigQuestData& quest : _bigQuestList) {
        if (quest.IsShowed && !quest.IsCompleted) {
            result.push_back(quest.QuestIndex);
        }
    }
}

void RuvaBigQuests::SetShowState(std::int16_t bigQuestNum, bool isShow) {
    if (TaskBigQuestData* quest = Find(bigQuestNum)) {
        quest->IsShowed = isShow;
    }
}

// IsShowed stays as it was; GetShowedNums drops the quest because it tests both flags. Completing
// a quest a second time makes it the last completed one again.
void RuvaBigQuests::SetCompletedState(std::int16_t bigQuestNum) {
    if (TaskBigQuestData* quest = Find(bigQuestNum)) {
        quest->IsCompleted = true;
        _lastCompletedQuest = bigQuestNum;
    }
}

bool RuvaBigQuests::IsShowed(std::int16_t bigQuestNum) const {
    const TaskBigQuestData* quest = Find(bigQuestNum);
    return quest != nullptr && quest->IsShowed;
}

bool RuvaBigQuests::IsCompleted(std::int16_t bigQuestNum) const {
    const TaskBigQuestData* quest = Find(bigQuestNum);
    return quest != nullptr && quest->IsCompleted;
}

TaskBigQuestData* RuvaBigQuests::Find(std::int16_t bigQuestNum) {
    if (bigQuestNum < 0 || bigQuestNum >= kQuestCount) {
        engine::Log::Warning("unknown big quest " + std::to_string(bigQuestNum));
        return nullptr;
    }
    return &_bigQuestList[static_cast<std::size_t>(bigQuestNum)];
}

const TaskBigQuestData* RuvaBigQuests::Find(std::int16_t bigQuestNum) const {
    // Shares the range check and the warning with the other overload, which changes no member
    // itself.
    return const_cast<RuvaBigQuests*>(this)->Find(bigQuestNum);
}

std::vector<FileManagerData> RuvaBigQuests::ConvertToSaveData() const {
    std::vector<FileManagerData> datas;
    datas.reserve(kValueCount);
    datas.push_back(FileManagerData::OfInt32(MathHelpers::GetRandomNumber(10, 98)));
    datas.push_back(FileManagerData::OfSingle(MathHelpers::GetRandomNumber(99.999f, 1983.33f)));
    for (const TaskBigQuestData& quest : _bigQuestList) {
        datas.push_back(FileManagerData::OfBoolean(quest.IsShowed));
        datas.push_back(FileManagerData::OfBoolean(quest.IsCompleted));
    }
    datas.push_back(FileManagerData::OfSingle(MathHelpers::GetRandomNumber(7.73f, 73.87f)));
    datas.push_back(FileManagerData::OfInt16(_lastCompletedQuest));
    return datas;
}

void RuvaBigQuests::LoadFromSaveData(const std::vector<FileManagerData>& datas) {
    RequireCount(datas, kValueCount);
    // Read into a copy so that a value of the wrong kind leaves this log whole.
    RuvaBigQuests loaded = *this;
    // Starts behind the two random values, so quest n has its flags at 2 + 2n and 3 + 2n; quest 5
    // reads 12 and 13.
    std::size_t at = 2;
    for (TaskBigQuestData& quest : loaded._bigQuestList) {
        quest.IsShowed = datas[at++].As<bool>();
        quest.IsCompleted = datas[at++].As<bool>();
    }
    // The loop stops at 402, the third random value; stepping over it leads to 403, the last
    // completed number.
    ++at;
    loaded._lastCompletedQuest = datas[at].As<std::int16_t>();
    *this = std::move(loaded);
}
