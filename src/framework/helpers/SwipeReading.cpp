/*
 * Keeps an anchor point between calls: a press sets it, and each swipe moves it to the pointer, so
 * the next swipe is measured from there.
 */
#include "framework/helpers/SwipeReading.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/UiSystem.h"

std::optional<SwipeLeg> SwipeReading::Read(float tolerance) {
    using engine::Input;
    const glm::vec2 pointer(Input::mousePosition());
    if (Input::GetMouseButtonDown(0) && !engine::UiSystem::PressOnButton()) {
        _start = pointer;
        _fingerDown = true;
        _legs = 0;
    }
    std::optional<SwipeLeg> leg;
    if (Input::GetMouseButton(0) && _fingerDown) {
        const glm::vec2 travel = pointer - _start;
        if (std::abs(travel.x) > tolerance || std::abs(travel.y) > tolerance) {
            // With tolerance 100, a drag from (200, 200) to (310, 230) gives Right with index 0;
            // going on to (320, 340) gives Up with index 1. One long jump still counts once.
            leg = SwipeLeg{DirectionOf(travel), _legs++};
            _start = pointer;
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        _fingerDown = false;
    }
    return leg;
}

MoveDirection SwipeReading::DirectionOf(glm::vec2 travel) {
    // A drag as far across as along counts as vertical.
    if (std::abs(travel.x) > std::abs(travel.y)) {
        return travel.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    }
    return travel.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}
