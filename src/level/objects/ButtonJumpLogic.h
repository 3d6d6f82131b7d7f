// A button in the road that turns up to three jump pads to their set directions when the
// hero, a ground-tapping enemy or a rolling stone runs over it.
#pragma once

#include "engine/core/Component.h"
#include "level/HeroMoveDirection.h"

namespace engine {
class Animator;
}
class JumperLogic;
class LevelContoller;

class ButtonJumpLogic : public engine::Component {
public:
    JumperLogic* Jumper1 = nullptr;
    JumperLogic* Jumper2 = nullptr;
    JumperLogic* Jumper3 = nullptr;
    HeroMoveDirection Jumper1Dir = HeroMoveDirection::Idle;
    HeroMoveDirection Jumper2Dir = HeroMoveDirection::Idle;
    HeroMoveDirection Jumper3Dir = HeroMoveDirection::Idle;
    engine::Animator* Anim = nullptr;

    // Whether a hero has run over it since the level began.
    bool HeroPressed() const { return _heroPressed; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    LevelContoller* _controller = nullptr;
    bool _heroPressed = false;
};
