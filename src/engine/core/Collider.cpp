/*
 * Keeps the collider registered with its scene's physics while it is enabled, and finds the body
 * that moves it.
 */
#include "engine/core/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Rigidbody.h"
#include "engine/core/Scene.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        // A disabled body is passed over, so an enabled one further up still counts.
        if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->enabled()) {
            return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    scene().physics().Add(*this);
}

void Collider::OnDisable() {
    scene().physics().Remove(*this);
}

}  // namespace engine
