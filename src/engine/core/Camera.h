// The eye the 3D world is drawn from.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 200.0f;
    glm::vec4 background{0.45f, 0.7f, 0.95f, 1.0f};
};

}  // namespace engine
