// A fire in the street: the first hero who steps in burns and loses the round.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class LevelContoller;

class StaticFireLogic : public engine::Component {
public:
    engine::Animator* Anim = nullptr;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    LevelContoller* _controller = nullptr;
    bool _isCollected = false;
};
