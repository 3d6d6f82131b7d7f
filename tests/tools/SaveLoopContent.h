// The content the save-loop helper writes in round `counter`, shared with the crash test that
// checks it: every record carries the counter in fields at its start, middle and end, so a
// file mixing two rounds cannot pass as either.
#pragma once

#include <cstdint>
#include <optional>

#include "state/RuvaBigQuests.h"
#include "state/RuvaLifeGlobalData.h"
#include "state/TaskData.h"
#include "state/UserStateData.h"

namespace save_loop {

// Counters stay below this, so that they fit the 16-bit and bit-per-quest fields too.
constexpr std::int32_t kCounterLimit = 1 << 30;
// Quest numbers whose show states spell the counter: the first 30 and the last 30.
constexpr int kCounterBits = 30;

inline std::int16_t Low15(std::int32_t counter) {
    return static_cast<std::int16_t>(counter & 0x7FFF);
}
inline std::int16_t High15(std::int32_t counter) {
    return static_cast<std::int16_t>((counter >> 15) & 0x7FFF);
}

inline void Fill(RuvaLifeGlobalData& global, std::int32_t counter) {
    global.FileVersion = counter;
    global.IsNewGame = counter % 2 == 1;
}

inline void Fill(UserStateData& user, std::int32_t counter) {
    user.StoryNum = counter;
    user.TotalMoney = counter;
    user.EpisodeNum = counter;
    user.InStory = counter % 2 == 0;
}

inline void Fill(TaskData& tasks, std::int32_t counter) {
    tasks.GetTaskModel(1, 1)->ChangeQuestDo(Low15(counter));
    tasks.GetTaskModel(1, 2)->ChangeQuestDo(High15(counter));
    tasks.GetTaskModel(1, TaskData::kWorld1TaskCount / 2)->ChangeQuestDo(Low15(counter));
    tasks.GetTaskModel(1, TaskData::kWorld1TaskCount - 1)->ChangeQuestDo(Low15(counter));
    tasks.GetTaskModel(1, TaskData::kWorld1TaskCount)->ChangeQuestDo(High15(counter));
}

inline void Fill(RuvaBigQuests& quests, std::int32_t counter) {
    for (int bit = 0; bit < kCounterBits; ++bit) {
        const bool set = ((counter >> bit) & 1) != 0;
        quests.SetShowState(static_cast<std::int16_t>(bit), set);
        quests.SetShowState(static_cast<std::int16_t>(RuvaBigQuests::kQuestCount - 1 - bit), set);
    }
}

// The counter a loaded record holds, or nothing when its fields disagree (a mixed file).
inline std::optional<std::int32_t> CounterOf(const RuvaLifeGlobalData& global) {
    const std::int32_t counter = global.FileVersionLoaded;
    return global.IsNewGame == (counter % 2 == 1) ? std::optional(counter) : std::nullopt;
}

inline std::optional<std::int32_t> CounterOf(const UserStateData& user) {
    const std::int32_t counter = user.TotalMoney;
    const bool agree = user.StoryNum == counter && user.EpisodeNum == counter &&
                       user.InStory == (counter % 2 == 0);
    return agree ? std::optional(counter) : std::nullopt;
}

inline std::optional<std::int32_t> CounterOf(const TaskData& tasks) {
    auto quest = [&](int task) { return tasks.GetTaskModel(1, task)->QuestNum; };
    const std::int32_t counter = quest(1) | (quest(2) << 15);
    const bool agree = quest(TaskData::kWorld1TaskCount / 2) == Low15(counter) &&
                       quest(TaskData::kWorld1TaskCount - 1) == Low15(counter) &&
                       quest(TaskData::kWorld1TaskCount) == High15(counter);
    return agree ? std::optional(counter) : std::nullopt;
}

inline std::optional<std::int32_t> CounterOf(const RuvaBigQuests& quests) {
    std::int32_t counter = 0;
    for (int bit = 0; bit < kCounterBits; ++bit) {
        const bool first = quests.IsShowed(static_cast<std::int16_t>(bit));
        const bool last =
            quests.IsShowed(static_cast<std::int16_t>(RuvaBigQuests::kQuestCount - 1 - bit));
        if (first != last) {
            return std::nullopt;
        }
        counter |= static_cast<std::int32_t>(first) << bit;
    }
    return counter;
}

}  // namespace save_loop
