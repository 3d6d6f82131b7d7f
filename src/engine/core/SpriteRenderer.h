// A flat picture standing in the 3D world (speech bubbles, signs), mirrored with flipX.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    std::string sprite;
    glm::vec4 color{1.0f};
    bool flipX = false;
    glm::vec2 size{1.0f};  // world units
};

}  // namespace engine
