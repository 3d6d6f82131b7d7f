// The swamp golem: asleep until the hero passes its wake trigger, then walks straight on
// until its body reaches its stop trigger.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class LevelContoller;

class SwampGolemLogic : public engine::Component {
public:
    engine::Animator* Anim = nullptr;
    // The moving body.
    engine::GameObject* GolemObject = nullptr;
    float Speed = 3.0f;
    // Walking direction as (x, z).
    glm::vec2 GolemDirection{1.0f, 0.0f};

    void StartMove();
    void StopMove();
    glm::vec2 Direction() const { return _direction; }

    void Start() override;
    void FixedUpdate() override;

private:
    LevelContoller* _controller = nullptr;
    glm::vec2 _direction{0.0f};
};
