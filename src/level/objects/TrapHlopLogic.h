// A snapping trap: after a start offset it snaps every few seconds, and for 0.7 s after a
// snap it catches a hero who walks in.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class LevelContoller;

class TrapHlopLogic : public engine::Component {
public:
    // Seconds before the trap starts its cycle.
    float TimeStartOffset = 1.0f;
    // Seconds between snaps.
    float TimeToHlop = 3.0f;
    engine::Animator* Anim = nullptr;

    bool IsHlopped() const { return _hlopped; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Snap();

    // Seconds a snap stays deadly.
    static constexpr float _timeToReset = 0.7f;

    LevelContoller* _controller = nullptr;
    bool _isOnStarting = true;
    float _timer = 0.0f;
    float _resetTimer = 0.0f;
    bool _hlopped = false;
};
