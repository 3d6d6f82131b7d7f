// A contact volume on a scene object. Triggers report enter/stay/exit; solid colliders
// report collision enter. Volumes on objects with a Rigidbody (on themselves or a parent)
// move; the others are static and sit in the broad-phase grid.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Rigidbody;

// An axis-aligned world box.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool Intersects(const Bounds& o) const {
        return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max));
    }
};

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};

    int colliderId() const { return _colliderId; }
    // The body that moves this collider, if any (own object first, then parents).
    Rigidbody* attachedRigidbody() const;
    virtual Bounds WorldBounds() const = 0;
    // Exact overlap test against another volume (both in world space).
    virtual bool Overlaps(const Collider& other) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    int _colliderId = 0;
};

}  // namespace engine
