// Directions in the maze: the way heroes, enemies, jump pads and rolling stones run.
// Up is -x, Right +z, Down +x and Left -z on the level's ground plane.
#pragma once

#include <cstdint>

enum class HeroMoveDirection : std::int32_t {
    Idle = 0,
    Up = 1,
    Right = 2,
    Down = 3,
    Left = 4,
};
