// The rectangle of an interface element, designed in working units (the layout is made for a
// 768 x 1280 box), origin top-left, relative to the nearest parent rectangle. On a screen
// larger than the box in working units a parent grows; `anchor` and `fill` say how a child
// follows, so HUD pieces keep to the screen's edges and panels stay centred, never stretched.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class UiRect : public Component {
public:
    glm::vec2 position{0.0f};  // top-left corner inside the parent, as designed
    glm::vec2 size{0.0f};
    // Where in a parent laid out larger than designed `position` is measured from, per axis:
    // 0 the left or top edge, 1 the right or bottom edge, 0.5 the middle.
    glm::vec2 anchor{0.5f};
    // Edges lying on the parent's designed border follow the parent's laid-out edges, out to
    // the screen's edges past the safe area: full-screen layers and backdrops.
    bool fill = false;
    // Laid out as its mirror image across the parent's middle, left for right (a layout for
    // the other hand); what it holds is laid out as designed inside it.
    bool mirrored = false;

    // x, y, width, height as laid out on the current screen, in working units from the
    // screen's top-left corner (see ScreenLayout).
    glm::vec4 WorldRect() const;
    bool Contains(const glm::vec2& canvasPoint) const;
};

}  // namespace engine
