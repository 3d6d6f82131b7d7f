/*
 * Drives a rolling stone: SetDirection picks a ground vector and a facing, and Update holds the
 * stone for _pausePreStart seconds, then moves it and spins its visible part. Stopped begins the
 * ending, after which Update also runs Sink until the scheduled destruction. While the level is
 * paused, Update does nothing. Contact with the hero is reported as a trap loss whether the stone
 * is waiting, rolling or sinking.
 */
#include "level/objects/RollstoneLogic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "level/LevelContoller.h"
#include "level/objects/LevelObjectHelpers.h"

void RollstoneLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
}

void RollstoneLogic::SetDirection(HeroMoveDirection dir) {
    _dir = dir;
    transform().SetRotation(LevelObjectHelpers::Facing(dir));
    switch (dir) {
        case HeroMoveDirection::Up:
            _direction = _dirU;
            break;
        case HeroMoveDirection::Right:
            _direction = _dirR;
            break;
        case HeroMoveDirection::Down:
            _direction = _dirD;
            break;
        case HeroMoveDirection::Left:
            _direction = _dirL;
            break;
        case HeroMoveDirection::Idle:
            _direction = glm::vec2(0.0f);
            break;
    }
}

void RollstoneLogic::Update() {
    if (LevelObjectHelpers::IsPaused(_controller)) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (_onDestroy) {
        Sink(dt);
    }
    if (!_inGoing) {
        _pauseTime += dt;
        if (_pauseTime >= _pausePreStart) {
            _inGoing = true;
            if (_controller != nullptr) {
                _controller->SoundRollStart();
            }
        }
    }
    if (!_inGoing) {
        return;
    }
    // The vector's second component drives z: Right, (0, 1), at Speed 11 gives 11 units of z a
    // second and no x.
    transform().Translate({_direction.x * Speed * dt, 0.0f, _direction.y * Speed * dt});
    if (RotObject != nullptr) {
        RotObject->transform().Rotate({1.0f, 0.0f, 0.0f}, _rotateSpeed);
    }
}

// Called before the move in Update, so the lowered speed counts in the same frame. From 11, speed
// reaches its floor of 0.1 after about 0.24 s; a scale of 1 reaches 0 after 0.5 s, within
// RemoveSeconds.
void RollstoneLogic::Sink(float dt) {
    Speed = std::max(Speed - 45.0f * dt, 0.1f);
    transform().Translate({0.0f, -6.0f * dt, 0.0f});
    const float scale = std::max(transform().localScale().x - 2.0f * dt, 0.0f);
    transform().SetLocalScale(glm::vec3(scale));
}

void RollstoneLogic::Stopped() {
    if (_onDestroy) {
        return;
    }
    // Set before anything else so that a repeated call returns early and destruction is scheduled
    // once.
    _onDestroy = true;
    if (ShadowObject != nullptr) {
        ShadowObject->SetActive(false);
    }
    scene().Destroy(gameObject(), RemoveSeconds);
}

void RollstoneLogic::OnCollisionEnter(engine::Collider& other) {
    if (_controller != nullptr && LevelObjectHelpers::HeroOf(other) != nullptr) {
        _controller->OnHeroDie(LevelContoller::kLoseTrap);
    }
}
