// Where the talking partner stands as seen from a task point; turns the hero towards him and
// places the speech bubbles.
#pragma once

#include <cstdint>

enum class HeroLookDirectionOnDialog : std::int32_t {
    None = 1,
    Up = 2,
    UpRight = 3,
    Right = 4,
    RightDown = 5,
    Down = 6,
    DownLeft = 7,
    Left = 8,
    LeftUp = 9,
};
