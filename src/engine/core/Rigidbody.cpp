/*
 * Has the contact world sort this object's colliders again as moving or static whenever the body
 * is enabled or disabled.
 */
#include "engine/core/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Rigidbody::ReclassifyColliders() {
    for (Collider* c : gameObject().GetComponentsInChildren<Collider>(true)) {
        scene().physics().Reclassify(*c);
    }
}

}  // namespace engine
