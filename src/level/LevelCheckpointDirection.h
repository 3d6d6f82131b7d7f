// Names one exit of a checkpoint; doors and hero changers use it to open or close that exit.
#pragma once

#include <cstdint>

enum class LevelCheckpointDirection : std::int32_t {
    Up = 1,
    Right = 2,
    Down = 3,
    Left = 4,
};
