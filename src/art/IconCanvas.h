// A square picture being drawn in the icons' own units: (0, 0) the top left, (1, 1) the
// bottom right, so every icon, item and face is laid out the same way at any size.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Image.h"
#include "engine/assets/Shapes.h"

namespace art {

struct IconCanvas {
    static constexpr int kSize = 128;

    engine::Image image{kSize, kSize};

    // A point, and a length, in the picture's units.
    static glm::vec2 P(float x, float y) { return glm::vec2(x, y) * static_cast<float>(kSize); }
    static float L(float length) { return length * static_cast<float>(kSize); }

    void Fill(const engine::Shape& shape, const glm::vec4& color) {
        engine::Shapes::Fill(image, shape, color);
    }
    // The shape in `color` with a dark rim round it, so it reads on any background.
    void Inked(const engine::Shape& shape, const glm::vec4& color, float rim = 3.5f);
};

}  // namespace art
