// What every pick-up in the streets shares: the hero touches it once, it tells the level
// controller and floats out of sight; later contacts do nothing.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class LevelContoller;

class PickupBaseLogic : public engine::Component {
public:
    engine::Animator* Anim = nullptr;

    bool IsCollected() const { return _isCollected; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // Reports the pick-up; _isCollected is already set.
    virtual void Collected() = 0;
    // Whether the pick-up can be taken now.
    virtual bool CanCollect() const { return true; }

    LevelContoller* _controller = nullptr;
    bool _isCollected = false;
};
