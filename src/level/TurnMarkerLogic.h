// The queued-turn marker: under Dynamic control a wished side turn is taken at the next
// checkpoint ahead that opens that way, so an arrow on the ground there shows the player
// where it will happen.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "level/HeroMoveDirection.h"

class LevelContoller;
class StopLogic;

class TurnMarkerLogic : public engine::Component {
public:
    // Half a checkpoint's width: a checkpoint this far off the hero's line is off his road.
    static constexpr float kLaneHalfWidth = 1.0f;

    LevelContoller* Level = nullptr;
    // The arrow model, shown at the checkpoint and turned the wished way.
    engine::GameObject* Arrow = nullptr;

    // The checkpoint where a hero at `from` running `travel` will turn `wanted`: the nearest
    // ahead on his line that opens `wanted`, unless one before it stops him. Null when no
    // turn is queued (Idle, the same way, or a reversal, which is taken at once).
    static const StopLogic* TurnCheckpoint(glm::vec2 from, HeroMoveDirection travel,
                                           HeroMoveDirection wanted,
                                           const std::vector<StopLogic*>& stops);

    void Start() override;
    void LateUpdate() override;

private:
    void Place(const StopLogic* at, HeroMoveDirection wanted);

    std::vector<StopLogic*> _stops;
};
