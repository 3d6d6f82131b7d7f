// A trigger volume of the swamp golem, firing once: the hero passing it wakes the golem,
// the golem's body reaching it stops the golem.
#pragma once

#include "engine/core/Component.h"

class SwampGolemLogic;

class SwampGolemTriggerLogic : public engine::Component {
public:
    SwampGolemLogic* GolemObject = nullptr;

    bool IsCollected() const { return _isCollected; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _isCollected = false;
};
