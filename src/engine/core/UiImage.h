// A picture in the interface: a sprite by name tinted by a colour. A raycast target takes
// taps, so buttons and backdrops stop them from reaching what lies below.
#pragma once

#include <algorithm>
#include <cstddef>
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
    // A "text:" caption is drawn no taller than this many working units times the player's
    // text scale, in a band across the middle of the rectangle; 0 lets it fill the rectangle.
    float captionHeight = 0.0f;
    // Shown captions of one row (not 0) are drawn at one size, the largest all of them fit.
    std::size_t captionRow = 0;

    // The part of `rect` (`unit` of its units to a working unit) the caption is fitted to.
    glm::vec4 CaptionBand(const glm::vec4& rect, float unit, float textScale) const {
        if (captionHeight <= 0.0f) {
            return rect;
        }
        const float height = std::min(rect.w, captionHeight * textScale * unit);
        return {rect.x, rect.y + (rect.w - height) * 0.5f, rect.z, height};
    }
};

}  // namespace engine
