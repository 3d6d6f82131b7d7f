// A box volume: `size` in the object's local units around `center`, turned and scaled with
// the object.
#pragma once

#include <array>

#include "engine/core/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    Bounds WorldBounds() const override;
    bool Overlaps(const Collider& other) const override;

    // World centre, the three world axes (unit) and the half extents along them.
    struct Oriented {
        glm::vec3 center;
        std::array<glm::vec3, 3> axes;
        glm::vec3 half;
    };
    Oriented World() const;
};

}  // namespace engine
