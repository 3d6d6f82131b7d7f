// Reads the primary pointer's drag (a finger, or the mouse with its left button) as a row of
// swipes: each time it has travelled past the threshold on one axis from where the last swipe
// was read, that is a swipe in its main direction, so one drag can turn several times.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "framework/helpers/SwipeLeg.h"

class SwipeReading {
public:
    // Polled once a frame; `tolerance` in screen pixels. A press on a button never starts a
    // drag.
    std::optional<SwipeLeg> Read(float tolerance);

private:
    static ::MoveDirection DirectionOf(glm::vec2 travel);

    glm::vec2 _start{0.0f};  // where the last swipe of this drag was read
    bool _fingerDown = false;
    int _legs = 0;  // swipes read since the finger went down
};
