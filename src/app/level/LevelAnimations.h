// The animation states of the level's heroes, gates, rubble, pick-ups and traps: the state
// names the game's poses draw, entered by the triggers and bools the level's objects raise.
#pragma once

#include <memory>

#include "engine/core/AnimatorController.h"

class LevelAnimations {
public:
    // Seconds a gate takes to swing, a pick-up to float away, a trap to snap.
    static constexpr float kSwing = 0.6f;
    static constexpr float kFloat = 0.6f;
    static constexpr float kSnap = 0.5f;
    // Seconds a sign's board takes to fold away.
    static constexpr float kFold = 0.3f;

    // Looping poses while "Running", "Talking", "Waving"... hold; a hop ("JumpTr"), a shrug
    // ("NotWorkTr") and a bow ("BowTr") that end standing.
    static std::shared_ptr<const engine::AnimatorController> Hero();
    // "Closed" and "Open", swinging between them on "Open" and "Close", jumping on
    // "JustOpen" and "JustClose".
    static std::shared_ptr<const engine::AnimatorController> Door();
    // "Idle" until "Float", then floating away and "Gone".
    static std::shared_ptr<const engine::AnimatorController> Pickup();
    // "Idle", snapping on "Fire".
    static std::shared_ptr<const engine::AnimatorController> Trap();
    // "Shown" until the bool "Hide", then folding away and sending "SignBlockHide" at its end.
    static std::shared_ptr<const engine::AnimatorController> Sign();
};
