// The way a finger moved on the screen, as gestures report it and the HUD arrow shows it.
#pragma once

#include <cstdint>

enum class MoveDirection : std::int32_t {
    Idle = 0,
    Right = 1,
    Left = 2,
    Up = 3,
    Down = 4,
};
