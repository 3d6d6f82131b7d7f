// The picture of a gained item, shown for a moment where the hero stands.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

class InventoryItemLogic : public engine::Component {
public:
    // Seconds the picture stays before it removes itself.
    static constexpr float ShowSeconds = 2.0f;

    engine::SpriteRenderer* Pic = nullptr;

    // Shows the picture and removes the object after ShowSeconds. The controller has already
    // placed the object, so `pos` is not used.
    void Init(glm::vec3 pos, const std::string& picSprite);
};
