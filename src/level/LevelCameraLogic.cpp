#include "level/LevelCameraLogic.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "level/HeroMan.h"
#include "state/ComfortSettings.h"

namespace {
// The camera stands this far behind the hero along +x and looks along -x.
constexpr float kBehindHero = 30.0f;
// Nothing in the town comes within a third of the camera's height of it; a near plane that
// far out keeps the depth buffer's steps fine enough at the far end of the streets.
constexpr float kNearShare = 1.0f / 3.0f;
}  // namespace

void LevelCameraLogic::Init() {
    _cameraPosition = transform().localPosition();
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) {
        camera->nearClip = std::max(camera->nearClip, _cameraPosition.y * kNearShare);
    }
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
    RotateDo();
}

void LevelCameraLogic::LookBetween(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 middle = (a + b) * 0.5f;
    transform().SetLocalPosition({middle.x + kBehindHero, _cameraPosition.y, middle.z});
}

void LevelCameraLogic::RotateDo() {
    const float dt = engine::Time::deltaTime();
    // With RotateSpeed 5 and 60 frames a second t is about 0.083, or 0.017 under the slow factor
    // 0.2. The clamp stops a long frame from overshooting: 0.25 s would give 1.25.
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
    // With reduced motion the camera keeps still while the hero turns.
    _targetRotate = ComfortSettings::ReduceMotion() ? _idleRotate : target;
    CheckRotateSpeedDif();
}

void LevelCameraLogic::RotateIdle() {
    _rotCurrIntervalBetween = 0.0f;
    _rotateSpeedDif = 1.0f;
    _targetRotate = _idleRotate;
    _rotInChanging = false;
}

// A lean that comes before RotateDo has closed the interval of the previous one turns at a fifth
// of the speed, so quick zigzags swing the view less.
void LevelCameraLogic::CheckRotateSpeedDif() {
    _rotateSpeedDif = _rotInChanging ? 0.2f : 1.0f;
    _rotInChanging = true;
}
