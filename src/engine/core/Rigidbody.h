// Marks an object as a moving body for the contact world. Bodies are kinematic: the game
// moves them by their transforms; the engine only reports what they touch.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Rigidbody : public Component {
public:
    bool isKinematic = true;

    void OnEnable() override { ReclassifyColliders(); }
    void OnDisable() override { ReclassifyColliders(); }

private:
    void ReclassifyColliders();
};

}  // namespace engine
