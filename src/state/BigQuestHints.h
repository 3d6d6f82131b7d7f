// One short line per big quest saying where to go or whom to see next, in both languages,
// shown under the quest's title in the quest log.
#pragma once

#include <cstdint>
#include <string>

class BigQuestHints {
public:
    // The hint in the current language; empty for a quest without one.
    static std::string For(std::int16_t questNum);
};
