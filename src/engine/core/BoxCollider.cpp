/*
 * Places a box in the world and tests it against other volumes. World reduces the object's matrix
 * to a centre, unit axes and half extents, and both the bounds and the box-to-box test work from
 * these. For another shape, Overlaps hands the test to that shape, which must deal with a box
 * itself or the two would call each other without end.
 */
#include "engine/core/BoxCollider.h"

#include <cmath>

#include "engine/core/SphereCollider.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Separating-axis test of two oriented boxes.
bool BoxesOverlap(const BoxCollider::Oriented& a, const BoxCollider::Oriented& b) {
    // Three face axes from each box and nine cross products of their edges; a gap along a single
    // one proves the boxes apart.
    std::array<glm::vec3, 15> axes;
    size_t n = 0;
    for (const auto& axis : a.axes) {
        axes[n++] = axis;
    }
    for (const auto& axis : b.axes) {
        axes[n++] = axis;
    }
    for (const auto& u : a.axes) {
        for (const auto& v : b.axes) {
            axes[n++] = glm::cross(u, v);
        }
    }
    const glm::vec3 d = b.center - a.center;
    for (const glm::vec3& axis : axes) {
        if (glm::dot(axis, axis) < 1e-8f) {
            continue;  // parallel edges give no axis
        }
        float ra = 0.0f;
        float rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += a.half[i] * std::abs(glm::dot(a.axes[i], axis));
            rb += b.half[i] * std::abs(glm::dot(b.axes[i], axis));
        }
        // Cross products are not unit length, but both sides scale with the axis, and so does the
        // tolerance. Touching boxes count as overlapping.
        if (std::abs(glm::dot(d, axis)) > ra + rb + 1e-5f * glm::length(axis)) {
            return false;
        }
    }
    return true;
}

}  // namespace

BoxCollider::Oriented BoxCollider::World() const {
    const Transform& t = transform();
    const glm::mat4 m = t.localToWorldMatrix();
    Oriented o;
    o.center = glm::vec3(m * glm::vec4(center, 1.0f));
    for (int i = 0; i < 3; ++i) {
        glm::vec3 column(m[i]);
        // The column's length is the scale on that axis: size 2 at scale 3 gives a half extent of
        // 3. A scale of zero leaves a zero axis, which the overlap test skips.
        float length = glm::length(column);
        o.axes[i] = length > 1e-8f ? column / length : glm::vec3(0.0f);
        o.half[i] = std::abs(size[i]) * 0.5f * length;
    }
    return o;
}

Bounds BoxCollider::WorldBounds() const {
    const Oriented o = World();
    glm::vec3 extent(0.0f);
    for (int i = 0; i < 3; ++i) {
        extent += glm::abs(o.axes[i]) * o.half[i];
    }
    return {o.center - extent, o.center + extent};
}

bool BoxCollider::Overlaps(const Collider& other) const {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&other)) {
        return BoxesOverlap(World(), box->World());
    }
    return other.Overlaps(*this);
}

}  // namespace engine
