// A rolling stone: waits a second, then rolls straight on, deadly to the hero at any
// moment; at a catcher it slows, sinks and shrinks, and is gone two seconds later.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "level/HeroMoveDirection.h"

namespace engine {
class GameObject;
}
class LevelContoller;

class RollstoneLogic : public engine::Component {
public:
    static constexpr float RemoveSeconds = 2.0f;

    // The part that spins.
    engine::GameObject* RotObject = nullptr;
    engine::GameObject* ShadowObject = nullptr;
    float Speed = 11.0f;
    // Dust effect, left to its own animation.
    engine::GameObject* Particles = nullptr;

    void SetDirection(HeroMoveDirection dir);
    void Stopped();
    bool InGoing() const { return _inGoing; }
    bool OnDestroying() const { return _onDestroy; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter(engine::Collider& other) override;

private:
    void Sink(float dt);

    HeroMoveDirection _dir = HeroMoveDirection::Idle;
    LevelContoller* _controller = nullptr;
    float _pausePreStart = 1.0f;
    float _pauseTime = 0.0f;
    bool _inGoing = false;
    bool _onDestroy = false;
    glm::vec2 _direction{0.0f};
    glm::vec2 _dirU{-1.0f, 0.0f};
    glm::vec2 _dirR{0.0f, 1.0f};
    glm::vec2 _dirD{1.0f, 0.0f};
    glm::vec2 _dirL{0.0f, -1.0f};
    // Degrees the spinning part turns per frame.
    float _rotateSpeed = 10.2f;
};
