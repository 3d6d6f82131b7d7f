// Draws a named model (made by our code) at the object's transform, tinted by a colour.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    std::string mesh;
    glm::vec4 color{1.0f};
    bool castShadow = true;
    // Never hidden: what stands between the camera and this model is drawn see-through.
    bool keepInSight = false;
};

}  // namespace engine
