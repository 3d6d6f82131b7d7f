/*
 * Builds, blends and measures quaternions, with angles in degrees at the interface. Euler and
 * ToEuler share one order, Z applied first, then X, then Y, so neither can change alone.
 */
#include "engine/core/Rotation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Brings an angle into 0 to 360, so -90 becomes 270. Values within rounding of a full turn become
// 0, so a tiny negative angle does not read as almost 360.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) {
        d += 360.0f;
    }
    if (d >= 359.9999f) {
        d = 0;
    }
    return d;
}
}  // namespace

glm::quat Rotation::Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Rotation::ToEuler(const glm::quat& q) {
    // Decomposition of R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // The sine is clamped above because rounding can push it past 1, where asin gives NaN.
    float x = std::asin(sinX);
    float y = 0;
    float z = 0;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 degrees, y and z turn about the same axis; z stays 0 and y takes the
        // whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// The axis may have any length except zero.
glm::quat Rotation::AngleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat Rotation::Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

glm::quat Rotation::Lerp(const glm::quat& a, const glm::quat& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // q and -q are the same rotation; flipping the sign takes the shorter way round.
    glm::quat end = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(glm::quat(a.w + (end.w - a.w) * t, a.x + (end.x - a.x) * t,
                                    a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t));
}

glm::quat Rotation::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::length(forward) < 1e-6f) {
        return glm::quat(1, 0, 0, 0);
    }
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes, so the x axis stands in as the
    // right-hand side.
    if (glm::length(r) < 1e-6f) {
        r = glm::vec3(1, 0, 0);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

float Rotation::Angle(const glm::quat& a, const glm::quat& b) {
    // The absolute value treats q and -q as equal. A dot of 0.7071 gives 45 degrees, doubled to
    // 90.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

}  // namespace engine
