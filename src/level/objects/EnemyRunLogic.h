// A running enemy: patrols the maze on a fixed route of turns, one route entry per checkpoint,
// and catches the hero on contact unless it is the one hero that can defeat it.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "level/HeroMoveDirection.h"
#include "level/IEntityRunning.h"
#include "state/HeroTypes.h"

namespace engine {
class Animator;
}
class HeroMan;
class LevelContoller;

class EnemyRunLogic : public engine::Component, public IEntityRunning {
public:
    engine::Animator* Anim = nullptr;
    float Speed = 3.0f;
    // Presses ground buttons and jump-pad buttons.
    bool IsGroundTap = true;
    // Never moves; still turns and catches.
    bool IsStoppped = false;
    // Can be defeated by the hero named in HeroForBow.
    bool IsLoser = false;
    HeroTypes HeroForBow = HeroTypes::Hero1;
    bool IsDie = false;
    // The direction to take at each successive checkpoint, used in a cycle.
    std::vector<HeroMoveDirection> Directions;
    // The direction wanted at the current checkpoint.
    HeroMoveDirection MoveDirection = HeroMoveDirection::Idle;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(engine::Collider& other) override;
    void Describe(nlohmann::json& out) const override;

    void SetMightMoveDir(bool up, bool right, bool down, bool left) override;
    void CheckpointRun(glm::vec3 pos) override;
    // The decision at a checkpoint centred on `stopPos`, with the exits last given.
    void DoRunByDirection(glm::vec3 stopPos);

    HeroMoveDirection LastMoveDir() const { return _lastMoveDir; }
    glm::vec2 Direction() const { return _direction; }

private:
    void NextRouteEntry();
    bool CanMove(HeroMoveDirection dir) const;
    void RunTo(HeroMoveDirection dir);
    void StopRun();
    void CenterOn(glm::vec3 pos);
    void Defeat();

    int _totalDirs = 0;
    int _currDir = 0;
    LevelContoller* _controller = nullptr;
    glm::vec2 _direction{0.0f};
    bool _canMoveUp = true;
    bool _canMoveRight = true;
    bool _canMoveDown = true;
    bool _canMoveLeft = true;
    glm::vec3 _rotAxis{0.0f, 1.0f, 0.0f};
    float _rotUp = 270.0f;
    float _rotRight = 0.0f;
    float _rotDown = 90.0f;
    float _rotLeft = 180.0f;
    glm::vec2 _dirU{-1.0f, 0.0f};
    glm::vec2 _dirR{0.0f, 1.0f};
    glm::vec2 _dirD{1.0f, 0.0f};
    glm::vec2 _dirL{0.0f, -1.0f};
    glm::quat _destRot{1.0f, 0.0f, 0.0f, 0.0f};
    float _rotateSpeed = 0.4f;
    HeroMoveDirection _lastMoveDir = HeroMoveDirection::Idle;
    glm::quat _heroRot{1.0f, 0.0f, 0.0f, 0.0f};
};
