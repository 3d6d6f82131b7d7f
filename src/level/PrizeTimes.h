// Size of a time bonus: worth 5, 15 or 30 seconds on the level's countdown.
#pragma once

#include <cstdint>

enum class PrizeTimes : std::int32_t {
    Second5 = 1,
    Second15 = 2,
    Second30 = 3,
};
