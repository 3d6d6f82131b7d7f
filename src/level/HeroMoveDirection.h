// Directions in the maze: the way heroes, enemies, jump pads and rolling stones run.
// Up is -x, Right +z, Down +x and Left -z on the level's ground plane.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

enum class HeroMoveDirection : std::int32_t {
    Idle = 0,
    Up = 1,
    Right = 2,
    Down = 3,
    Left = 4,
};

// The unit step on the ground plane (x, z) for a direction; zero for Idle.
inline glm::vec2 GroundStep(HeroMoveDirection dir) {
    switch (dir) {
        case HeroMoveDirection::Up:
            return {-1.0f, 0.0f};
        case HeroMoveDirection::Right:
            return {0.0f, 1.0f};
        case HeroMoveDirection::Down:
            return {1.0f, 0.0f};
        case HeroMoveDirection::Left:
            return {0.0f, -1.0f};
        case HeroMoveDirection::Idle:
            break;
    }
    return {0.0f, 0.0f};
}

// Whether the exit that way is open among a runner's four; Idle never is.
inline bool ExitOpen(HeroMoveDirection dir, bool up, bool right, bool down, bool left) {
    switch (dir) {
        case HeroMoveDirection::Up:
            return up;
        case HeroMoveDirection::Right:
            return right;
        case HeroMoveDirection::Down:
            return down;
        case HeroMoveDirection::Left:
            return left;
        case HeroMoveDirection::Idle:
            break;
    }
    return false;
}
