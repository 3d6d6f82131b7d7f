// A hero of the level: runs along the maze corridors at constant speed, takes decisions at
// checkpoints, reverses, jumps from pads, and plays his animations.
#pragma once

#include <deque>
#include <initializer_list>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "level/HeroMoveDirection.h"
#include "level/IEntityRunning.h"
#include "state/HeroTypes.h"
#include "state/TaskDialogHeroChanges.h"

namespace engine {
class Animator;
}
class LevelContoller;

class HeroMan : public engine::Component, public IEntityRunning {
public:
    // The hero's height on the ground.
    static constexpr float HeroVertPos = -1.5f;

    engine::Animator* Anim = nullptr;
    // The wanted direction: the last one asked for by the player or forced by a jump pad.
    HeroMoveDirection MoveDirection = HeroMoveDirection::Idle;
    float Speed = 12.0f;
    HeroTypes HeroNum = HeroTypes::Hero1;
    // The hero stands still (task points read it).
    bool InStanding = false;

    void Init(LevelContoller* controller);
    LevelContoller* Controller() const { return _controller; }

    // The player's input: queued as the wish, acted on at once when standing or reversing.
    // It replaces every wish not yet taken.
    void NextMove(HeroMoveDirection dir);
    // A later turn of the same swipe: the wish once every earlier one is taken (the hero
    // runs that way), so one drag turns him at the checkpoints to come, in order.
    void NextMoveThen(HeroMoveDirection dir);
    void DoRunUp() { NextMove(HeroMoveDirection::Up); }
    void DoRunRight() { NextMove(HeroMoveDirection::Right); }
    void DoRunDown() { NextMove(HeroMoveDirection::Down); }
    void DoRunLeft() { NextMove(HeroMoveDirection::Left); }
    void DoIdle() { StopRun(); }

    void SetMightMoveDir(bool up, bool right, bool down, bool left) override;
    void CheckpointRun(glm::vec3 pos) override;
    void HeroCanMoveBack() { _canMoveBack = true; }

    // Thrown by a jump pad at `pos` in `dir`.
    void Jump(HeroMoveDirection dir, glm::vec3 pos);
    // In the air, or not landed on a checkpoint since the last jump.
    bool InJump() const { return _inJump || !_postJumpLanded; }
    // Flying from a jump pad, not yet down on a street.
    bool InAir() const { return _inJump; }
    void StopRun();
    // With onlyInvers the immediate reaction to input, otherwise the checkpoint decision.
    void DoRunByDirection(glm::vec3 stopPos, bool onlyInvers);
    void RunToUp() { RunTo(HeroMoveDirection::Up); }
    void RunToRight() { RunTo(HeroMoveDirection::Right); }
    void RunToDown() { RunTo(HeroMoveDirection::Down); }
    void RunToLeft() { RunTo(HeroMoveDirection::Left); }

    // Moves to pos's x and z, keeping the height.
    void CorrectPosition(glm::vec3 pos);
    void FixPosition();
    // Places the hero at (pos.x, HeroVertPos, pos.y).
    void SetPosition(glm::vec2 pos);
    // Puts the hero where a task outcome or a saved record says, with its exits.
    void HeroTaskChangePos(const TaskDialogHeroChanges& heroChanges);
    void JustRotateDown();
    // Faces a townsperson (yaw in degrees, or keeps the facing) and starts talking.
    void HeroLookAtYaw(std::optional<float> yawDegrees);
    void HeroAfterTalking() { AnimationStanding(); }
    glm::quat HeroRotQuaternion() const;

    void AnimationStanding();
    void AnimationTalking();
    void AnimationWaving();
    void JumpAnimation();
    void AnimationDoAction();
    void AnimationDoBadAction();
    void AnimationBowBug();
    void WinAnimation(int completedLevelNum = 0);
    void LoseTimeAnimation();
    void LoseBadAnimation(int loseNum = 0);

    // Travel direction: the way he runs, Idle while standing.
    HeroMoveDirection LastMoveDir() const { return _lastMoveDir; }
    glm::vec2 Direction() const { return _direction; }
    bool CanMove(HeroMoveDirection dir) const;
    bool CanMoveBack() const { return _canMoveBack; }

    void FixedUpdate() override { DoUpdate(); }
    void DoUpdate();
    void Describe(nlohmann::json& out) const override;

private:
    void RunTo(HeroMoveDirection dir);
    // The wish is taken: the next turn waiting behind it becomes the wish.
    void TakeNextWish();
    void DecideLanded(glm::vec3 pos, HeroMoveDirection wanted, HeroMoveDirection travel);
    void DecideNotLanded(glm::vec3 pos, HeroMoveDirection wanted, HeroMoveDirection travel);
    void DoMove(float step);
    void DoRotateDo();
    void SetBools(std::initializer_list<const char*> off, const char* on);
    void SetBoolsTrigger(std::initializer_list<const char*> off, const char* trigger);

    LevelContoller* _controller = nullptr;
    glm::vec2 _direction{0.0f};
    bool _canMoveUp = false;
    bool _canMoveRight = false;
    bool _canMoveDown = false;
    bool _canMoveLeft = false;
    bool _inJump = false;
    bool _postJumpLanded = true;
    float _jumpTotalTime = 0.3f;
    float _jumpTime = 0.0f;
    bool _canMoveBack = true;
    HeroMoveDirection _lastMoveDir = HeroMoveDirection::Idle;
    // Turns of the same swipe waiting behind MoveDirection, oldest first.
    std::deque<HeroMoveDirection> _nextMoves;
    glm::quat _toRot{1.0f, 0.0f, 0.0f, 0.0f};
    float _rotateSpeed = 0.4f;
};
