// The part of the world a camera sees, as six planes; lets the renderer skip models that
// lie wholly outside the picture.
#pragma once

#include <array>

#include <glm/glm.hpp>

namespace engine {

class Frustum {
public:
    // From a view-projection matrix with GL clip space (-w..w on every axis).
    explicit Frustum(const glm::mat4& viewProjection);
    // False only when the sphere lies wholly outside.
    bool Sees(const glm::vec3& center, float radius) const;

private:
    std::array<glm::vec4, 6> _planes;  // inside: dot(xyz, p) + w >= 0
};

}  // namespace engine
