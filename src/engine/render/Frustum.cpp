/*
 * Takes the six clip planes out of a camera matrix and tests bounding spheres against them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);  // rows of m as columns
    _planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& p : _planes) {
        // A unit normal makes the dot product a true distance, comparable with a radius.
        p /= glm::length(glm::vec3(p));
    }
}

bool Frustum::Sees(const glm::vec3& center, float radius) const {
    for (const glm::vec4& p : _planes) {
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
