// A sphere volume around `center`; the object's largest scale axis scales the radius.
#pragma once

#include "engine/core/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Bounds WorldBounds() const override;
    bool Overlaps(const Collider& other) const override;
    glm::vec3 WorldCenter() const;
    float WorldRadius() const;
};

}  // namespace engine
