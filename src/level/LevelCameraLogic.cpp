#include "level/LevelCameraLogic.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "level/HeroMan.h"

namespace {
// The camera stands this far behind the hero along +x and looks along -x.
constexpr float kBehindHero = 30.0f;
}  // namespace

float LevelCameraLogic::LensFor(float aspect) {
    if (!(aspect > 0.0f) || aspect >= kLensAspect) {
        return kLens;
    }
    const float half = std::tan(glm::radians(kLens) * 0.5f) * kLensAspect / aspect;
    return glm::degrees(2.0f * std::atan(half));
}

void LevelCameraLogic::Init() {
    _cameraPosition = transform().localPosition();
    _idleRotate = transform().rotation();
    _targetRotate = _idleRotate;
    const glm::vec3 e = engine::Rotation::ToEuler(_idleRotate);
    const float s = RotateAngleStep;
    _rightRotate = engine::Rotation::Euler(e.x, e.y + s, e.z);
    _leftRotate = engine::Rotation::Euler(e.x, e.y - s, e.z);
    _upRotate = engine::Rotation::Euler(e.x - s, e.y, e.z);
    _downRotate = engine::Rotation::Euler(e.x + s, e.y, e.z);
}

void LevelCameraLogic::UpdateCameraPos(const HeroMan* hero, bool /*withLerp*/) {
    if (hero != nullptr) {
        const glm::vec3 p = hero->transform().position();
        transform().SetLocalPosition({p.x + kBehindHero, _cameraPosition.y, p.z});
    }
    if (auto* camera = gameObject().GetComponent<engine::Camera>();
        camera != nullptr && engine::Screen::height() > 0) {
        camera->fieldOfView = LensFor(static_cast<float>(engine::Screen::width()) /
                                      static_cast<float>(engine::Screen::height()));
    }
    RotateDo();
}

void LevelCameraLogic::RotateDo() {
    const float dt = engine::Time::deltaTime();
    const float t = std::clamp(dt * RotateSpeed * _rotateSpeedDif, 0.0f, 1.0f);
    transform().SetRotation(engine::Rotation::Lerp(transform().rotation(), _targetRotate, t));
    if (_rotInChanging) {
        _rotCurrIntervalBetween += dt;
        if (_rotCurrIntervalBetween >= _rotIntervalBetween) {
            _rotCurrIntervalBetween = 0.0f;
            _rotateSpeedDif = 1.0f;
            _rotInChanging = false;
        }
    }
}

void LevelCameraLogic::Lean(const glm::quat& target) {
    _targetRotate = target;
    CheckRotateSpeedDif();
}

void LevelCameraLogic::RotateIdle() {
    _rotCurrIntervalBetween = 0.0f;
    _rotateSpeedDif = 1.0f;
    _targetRotate = _idleRotate;
    _rotInChanging = false;
}

void LevelCameraLogic::CheckRotateSpeedDif() {
    _rotateSpeedDif = _rotInChanging ? 0.2f : 1.0f;
    _rotInChanging = true;
}
