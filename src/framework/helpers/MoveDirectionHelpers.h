// Small conversions of gesture directions: the opposite way, and the unit vector on screen.
#pragma once

#include <glm/vec2.hpp>

#include "framework/helpers/MoveDirection.h"

class MoveDirectionHelpers {
public:
    // The opposite direction; Idle stays Idle, and a value outside the enumeration gives Up.
    static MoveDirection GetInversed(MoveDirection direction);
    // The unit step on screen (y up); zero for Idle and anything unknown.
    static glm::vec2 VectorDirection(MoveDirection direction);
};
