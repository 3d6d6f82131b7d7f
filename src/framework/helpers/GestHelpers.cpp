/*
 * Turns the engine's touch 0 into gesture readings by testing its phase, with a reading left empty
 * when the phase does not fit. Hover and tap share RestingTouch, while moves and swipes build on
 * GetMove2, to which GetMove adds the direction. The swipe threshold and the move flag live in the
 * framework state, so they are shared by all callers.
 */
#include "framework/helpers/GestHelpers.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "framework/FrameworkState.h"
#include "framework/helpers/DisplayHelper.h"

namespace {

using engine::TouchPhase;

// 8 millimetres in inches: times the dots per inch gives the pixels in 8 mm.
constexpr float kInchesIn8Millimetres = 0.31496f;

std::optional<engine::Touch> FirstTouch() {
    if (engine::Input::touchCount() <= 0) {
        return std::nullopt;
    }
    return engine::Input::GetTouch(0);
}

// A move has been reported and the touch has not ended since.
bool& InMove() {
    return FrameworkState::Current().gestures.inMove;
}

}  // namespace

float& GestHelpers::SwipeTolerance() {
    return FrameworkState::Current().gestures.swipeTolerance;
}

void GestHelpers::Init() {
    const float dpi = engine::Screen::dpi();
    // Written so that an unknown (NaN) density is rejected as well.
    if (!(dpi >= 10.0f && dpi <= 1500.0f)) {
        return;
    }
    // At 320 dpi this gives about 100.8 pixels. A density outside 10 to 1500 has returned above,
    // leaving the earlier threshold in force.
    SwipeTolerance() = dpi * kInchesIn8Millimetres;
}

glm::vec2 GestHelpers::Converted(glm::vec2 position, bool coordsToLogicScreen) {
    return coordsToLogicScreen ? DisplayHelper::EngineToScreenCoord(position) : position;
}

// The phase is tested first, then the raw position: the corner check must come before conversion,
// which moves the origin to the top left. The movement and direction of the result keep their
// defaults, zero and Idle.
template <typename Accept>
std::optional<GestTouch> GestHelpers::RestingTouch(Accept accept, bool coordsToLogicScreen) {
    const std::optional<engine::Touch> touch = FirstTouch();
    if (!touch || !accept(touch->phase)) {
        return std::nullopt;
    }
    // A touch at the very corner is taken for no touch at all.
    if (touch->position == glm::vec2(0.0f)) {
        return std::nullopt;
    }
    GestTouch result;
    result.FingerId = touch->fingerId;
    result.Position = Converted(touch->position, coordsToLogicScreen);
    return result;
}

std::optional<GestTouch> GestHelpers::GetHover(bool coordsToLogicScreen) {
    return RestingTouch(
        [](TouchPhase phase) {
            return phase == TouchPhase::Stationary || phase == TouchPhase::Moved;
        },
        coordsToLogicScreen);
}

// A cancelled touch is no tap, although TouchEnded counts it as ended.
std::optional<GestTouch> GestHelpers::GetTap(bool coordsToLogicScreen) {
    return RestingTouch([](TouchPhase phase) { return phase == TouchPhase::Ended; },
                        coordsToLogicScreen);
}

bool GestHelpers::TouchEnded() {
    const std::optional<engine::Touch> touch = FirstTouch();
    return !touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
}

std::optional<GestTouch> GestHelpers::GetMove(bool coordsToLogicScreen) {
    std::optional<GestTouch> result = GetMove2(coordsToLogicScreen);
    if (result) {
        result->MoveDirection = GetMoveDirection(result->DeltaPosition);
    }
    return result;
}

std::optional<GestTouch> GestHelpers::GetSwipe(bool coordsToLogicScreen) {
    // An ended touch clears the flag before the new reading. A touch in the Moved phase fails this
    // test, so a drag that goes on keeps its flag.
    if (InMove() && TouchEnded()) {
        InMove() = false;
    }
    std::optional<GestTouch> result = GetMove(coordsToLogicScreen);
    if (result) {
        InMove() = true;
    }
    return result;
}

std::optional<GestTouch> GestHelpers::GetMove2(bool coordsToLogicScreen) {
    const std::optional<engine::Touch> touch = FirstTouch();
    if (!touch || touch->phase != TouchPhase::Moved) {
        return std::nullopt;
    }
    GestTouch result;
    result.FingerId = touch->fingerId;
    result.Position = Converted(touch->position, coordsToLogicScreen);
    // Stays in engine pixels even when the position is converted: the conversion flips y about the
    // screen height, which suits a point but would spoil a difference and the Up or Down drawn
    // from it.
    result.DeltaPosition = touch->deltaPosition;
    return result;
}

std::optional<GestTouch> GestHelpers::GetSwipe2(bool coordsToLogicScreen) {
    std::optional<GestTouch> result = GetMove2(coordsToLogicScreen);
    if (result) {
        InMove() = true;
    }
    return result;
}

// Engine y grows upwards, so (3, -8) gives Down. The strict comparison sends (5, 5) to the
// horizontal branch, giving Right.
MoveDirection GestHelpers::GetMoveDirection(glm::vec2 deltaPosition) {
    // Only the ratio and signs of the axes matter, so the movement needs no normalising.
    if (std::abs(deltaPosition.y) > std::abs(deltaPosition.x)) {
        return deltaPosition.y < 0.0f ? MoveDirection::Down : MoveDirection::Up;
    }
    return deltaPosition.x < 0.0f ? MoveDirection::Left : MoveDirection::Right;
}

// The position is in engine pixels, never converted. Since (0, 0) also stands for no new touch, a
// caller cannot tell a press at that exact corner from none.
glm::vec2 GestHelpers::GetBegan() {
    const std::optional<engine::Touch> touch = FirstTouch();
    if (!touch || touch->phase != TouchPhase::Began) {
        return glm::vec2(0.0f);
    }
    return touch->position;
}
