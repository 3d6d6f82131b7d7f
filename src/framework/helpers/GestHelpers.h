// Reads the first finger on a touch screen as hover, tap, move or swipe, and holds the swipe
// threshold of the game, scaled to the screen's physical density at start-up.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "framework/helpers/GestTouch.h"
#include "framework/helpers/MoveDirection.h"

class GestHelpers {
public:
    // Pixels a finger must travel on one axis before a drag counts as a swipe; kept in the
    // running game's state.
    static float& SwipeTolerance();

    // Sets SwipeTolerance to 8 mm worth of pixels; an implausible density keeps it.
    static void Init();

    // Each Get reads this frame's input; only the first touch is ever considered.
    // With coordsToLogicScreen the position is given in working-size units, top-left origin.

    // The first touch while it rests or moves.
    static std::optional<GestTouch> GetHover(bool coordsToLogicScreen = false);
    // The first touch in the frame it is lifted.
    static std::optional<GestTouch> GetTap(bool coordsToLogicScreen = false);
    // No touch, or the first touch ended or was cancelled.
    static bool TouchEnded();
    // The first touch while it moves, with its movement and main direction.
    static std::optional<GestTouch> GetMove(bool coordsToLogicScreen = false);
    // As GetMove, also tracking whether a move is in progress.
    static std::optional<GestTouch> GetSwipe(bool coordsToLogicScreen = false);
    // As GetMove, the direction left Idle.
    static std::optional<GestTouch> GetMove2(bool coordsToLogicScreen = false);
    static std::optional<GestTouch> GetSwipe2(bool coordsToLogicScreen = false);
    // Main direction of a movement; ties and no movement count as horizontal (Right).
    static MoveDirection GetMoveDirection(glm::vec2 deltaPosition);
    // Where the first touch came down in this frame, else (0, 0).
    static glm::vec2 GetBegan();

private:
    // Hover and tap: the first touch when `accept` holds for its phase.
    template <typename Accept>
    static std::optional<GestTouch> RestingTouch(Accept accept, bool coordsToLogicScreen);
    static glm::vec2 Converted(glm::vec2 position, bool coordsToLogicScreen);
};
