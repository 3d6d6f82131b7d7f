// The level camera: follows the controlled hero from a fixed height and offset, looking
// along -x, and leans slightly towards the way he runs (unless the player reduced motion).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class HeroMan;

class LevelCameraLogic : public engine::Component {
public:
    // The lens, vertical degrees, on a 3:5 portrait screen: about 8 units of street on either
    // side of the hero and 15 to 30 below and above him, two-thirds of a second of running at
    // full speed, with the figures big enough to read on a phone. A narrower screen keeps the
    // same width of street in view (the renderer widens the vertical angle for it).
    static constexpr float kLens = 36.0f;

    float RotateSpeed = 5.0f;
    float RotateAngleStep = 1.0f;

    void Init();
    void UpdateCameraPos(const HeroMan* hero, bool withLerp);
    void RotateUp() { Lean(_upRotate); }
    void RotateRight() { Lean(_rightRotate); }
    void RotateDown() { Lean(_downRotate); }
    void RotateLeft() { Lean(_leftRotate); }
    void RotateIdle();
    // Stands the camera over the middle of two places on the ground, so both are in sight.
    void LookBetween(glm::vec3 a, glm::vec3 b);
    void CheckRotateSpeedDif();

    const glm::quat& TargetRotate() const { return _targetRotate; }
    const glm::quat& IdleRotate() const { return _idleRotate; }
    float RotateSpeedDif() const { return _rotateSpeedDif; }
    bool RotInChanging() const { return _rotInChanging; }

private:
    void Lean(const glm::quat& target);
    void RotateDo();

    glm::vec3 _cameraPosition{0.0f};
    float _rotateSpeedDif = 1.0f;
    glm::quat _targetRotate{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _idleRotate{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _rightRotate{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _leftRotate{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _upRotate{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _downRotate{1.0f, 0.0f, 0.0f, 0.0f};
    float _rotIntervalBetween = 2.0f;
    float _rotCurrIntervalBetween = 99.0f;
    bool _rotInChanging = false;
};
