// A jump pad: throws the hero who steps on it in the way it faces. A button can turn it to
// another direction; while it turns (0.8 s) it lets the hero run across.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "level/HeroMoveDirection.h"

namespace engine {
class Animator;
}
class LevelContoller;

class JumperLogic : public engine::Component {
public:
    bool IsAvtive = true;
    HeroMoveDirection JumpDir = HeroMoveDirection::Idle;
    engine::Animator* Anim = nullptr;

    void ChangeDirection(HeroMoveDirection dir);
    bool InRotating() const { return _inRotating; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Describe(nlohmann::json& out) const override;

private:
    LevelContoller* _controller = nullptr;
    bool _inRotating = false;
    float _rotateTimeTotal = 0.8f;
    float _rotateTime = 0.0f;
    glm::quat _destRot{1.0f, 0.0f, 0.0f, 0.0f};
    float _rotateSpeed = 0.2f;
};
