// The level exit: once the third gold key activates it, the hero who steps in wins the level.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class LevelContoller;

class ExitLogic : public engine::Component {
public:
    engine::Animator* Anim = nullptr;
    // Set in the scene; the exit does not search for it.
    LevelContoller* Controller = nullptr;

    void Activate();
    bool IsActive() const { return _isActive; }
    // Reports the hero in the exit without any test.
    void TriggerOn();

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _isActive = false;
};
