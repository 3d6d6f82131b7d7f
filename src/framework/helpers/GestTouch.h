// One reading of the player's finger: which finger, where, how far it moved this frame and
// the main way it moved.
#pragma once

#include <glm/vec2.hpp>

#include "framework/helpers/MoveDirection.h"

struct GestTouch {
    int FingerId = -1;
    // Engine pixels (origin bottom left), or working-size units (origin top left) on request.
    glm::vec2 Position{0.0f};
    // Movement since the previous frame, always in engine pixels.
    glm::vec2 DeltaPosition{0.0f};
    ::MoveDirection MoveDirection = ::MoveDirection::Idle;
};
