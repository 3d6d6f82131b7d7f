// A picture in the interface: a sprite by name tinted by a colour. A raycast target takes
// taps, so buttons and backdrops stop them from reaching what lies below.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class UiImage : public Component {
public:
    std::string sprite;  // empty: a plain rectangle of `color`
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    bool preserveAspect = false;
    float fillAmount = 1.0f;  // share drawn from the left, for bars
    bool fillCenter = true;   // false: a sliced picture draws only its rim (something covers it)
};

}  // namespace engine
