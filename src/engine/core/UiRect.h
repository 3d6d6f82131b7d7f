// The rectangle of an interface element, in working-size units (the layout is made for
// 768 x 1280), origin top-left, relative to the nearest parent rectangle.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class UiRect : public Component {
public:
    glm::vec2 position{0.0f};  // top-left corner inside the parent
    glm::vec2 size{0.0f};

    // x, y, width, height in working units from the canvas's top-left corner.
    glm::vec4 WorldRect() const;
    bool Contains(const glm::vec2& workingPoint) const;
};

}  // namespace engine
