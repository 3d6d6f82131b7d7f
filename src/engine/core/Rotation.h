// Rotation maths in the convention the level data uses: Euler angles in degrees, applied
// z first, then x, then y (yaw last), so a yaw of 90 turns +z (forward) into +x.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Rotation {
public:
    static glm::quat Euler(const glm::vec3& degrees);
    static glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
    // Angles in [0, 360) that Euler() turns back into the same rotation.
    static glm::vec3 ToEuler(const glm::quat& rotation);
    static glm::quat AngleAxis(float degrees, const glm::vec3& axis);
    static glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
    // A rotation whose forward (+z) looks along `forward` with +y kept up.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
    // Angle between two rotations in degrees.
    static float Angle(const glm::quat& a, const glm::quat& b);
};

}  // namespace engine
