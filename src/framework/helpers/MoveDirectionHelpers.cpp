/*
 * Maps each direction to its opposite or to a unit vector through a switch, without keeping state.
 * Each switch leaves one enumerator to a break, so that case shares the final return with values
 * outside the enumeration.
 */
#include "framework/helpers/MoveDirectionHelpers.h"

MoveDirection MoveDirectionHelpers::GetInversed(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Idle:
            return MoveDirection::Idle;
        case MoveDirection::Right:
            return MoveDirection::Left;
        case MoveDirection::Left:
            return MoveDirection::Right;
        case MoveDirection::Up:
            return MoveDirection::Down;
        case MoveDirection::Down:
            // Down leaves the switch to reach the Up below.
            break;
    }
    return MoveDirection::Up;
}

glm::vec2 MoveDirectionHelpers::VectorDirection(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Right:
            return {1.0f, 0.0f};
        case MoveDirection::Left:
            return {-1.0f, 0.0f};
        case MoveDirection::Up:
            return {0.0f, 1.0f};
        case MoveDirection::Down:
            return {0.0f, -1.0f};
        case MoveDirection::Idle:
            break;
    }
    return {0.0f, 0.0f};
}
