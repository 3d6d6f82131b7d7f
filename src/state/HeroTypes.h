// The two heroes the player can lead; also reachable as UserStateData::HeroTypes.
#pragma once

#include <cstdint>

enum class HeroTypes : std::int32_t {
    Hero1 = 1,
    Hero2 = 2,
};
