/*
 * Places a sphere in the world from its object's transform and tests it against other spheres and
 * boxes. Bounds and overlap tests share WorldCenter and WorldRadius, which are worked out afresh
 * on each call.
 */
#include "engine/core/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/BoxCollider.h"
#include "engine/core/Transform.h"

namespace engine {

glm::vec3 SphereCollider::WorldCenter() const {
    return glm::vec3(transform().localToWorldMatrix() * glm::vec4(center, 1.0f));
}

float SphereCollider::WorldRadius() const {
    const glm::vec3 s = glm::abs(transform().lossyScale());
    // Signs are dropped so that mirrored objects keep a positive radius: 0.5 at scale (1, -3, 2)
    // gives 1.5.
    return std::abs(radius) * std::max({s.x, s.y, s.z});
}

Bounds SphereCollider::WorldBounds() const {
    const glm::vec3 c = WorldCenter();
    const glm::vec3 r(WorldRadius());
    return {c - r, c + r};
}

// Squared distances are compared, which needs no square root, and exact touching counts as
// overlap. Collider types other than sphere and box give false.
bool SphereCollider::Overlaps(const Collider& other) const {
    const glm::vec3 c = WorldCenter();
    const float r = WorldRadius();
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&other)) {
        const float reach = r + sphere->WorldRadius();
        const glm::vec3 d = sphere->WorldCenter() - c;
        return glm::dot(d, d) <= reach * reach;
    }
    if (const auto* box = dynamic_cast<const BoxCollider*>(&other)) {
        // Closest point of the box to the sphere's centre, in the box's own axes.
        const BoxCollider::Oriented o = box->World();
        glm::vec3 closest = o.center;
        const glm::vec3 d = c - o.center;
        for (int i = 0; i < 3; ++i) {
            // With a half size of 1, an offset of 3 along an axis is cut to 1 and an offset of 0.4
            // stays. A centre inside the box is its own closest point, so the gap is zero and they
            // overlap.
            closest += o.axes[i] * std::clamp(glm::dot(d, o.axes[i]), -o.half[i], o.half[i]);
        }
        const glm::vec3 gap = c - closest;
        return glm::dot(gap, gap) <= r * r;
    }
    return false;
}

}  // namespace engine
