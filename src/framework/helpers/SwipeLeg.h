// One swipe read from a drag: its direction, and which leg of its touch it is, so that the
// turns of one drag can be told from a new touch's.
#pragma once

#include "framework/helpers/MoveDirection.h"

struct SwipeLeg {
    ::MoveDirection MoveDirection = ::MoveDirection::Idle;
    // 0 for the first swipe of a touch, then 1, 2... until the finger lifts.
    int Index = 0;
};
