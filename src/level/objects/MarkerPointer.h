// The maze builder's marker: shows where the next road piece goes.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class MarkerPointer : public engine::Component {
public:
    // Places the marker at (pos.x, -2, pos.y) on the ground plane.
    void SetPosition(glm::vec2 pos);
};
