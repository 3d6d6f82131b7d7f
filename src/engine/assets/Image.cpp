/*
 * Composites one straight-alpha colour over a pixel held in bytes, leaving it untouched when the
 * pixel is outside the image or nothing would show.
 */
#include "engine/assets/Image.h"

#include <algorithm>

namespace engine {

void Image::Blend(int x, int y, const glm::vec4& color, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) {
        return;
    }
    std::uint8_t* p = At(x, y);
    const float below = p[3] / 255.0f;
    // Half-opaque white over opaque black gives outA 0.5 + 1 * 0.5 = 1 and channels of 0.5, stored
    // as 128.
    const float outA = a + below * (1.0f - a);
    for (int c = 0; c < 3; ++c) {
        const float mixed = (color[c] * a + p[c] / 255.0f * below * (1.0f - a)) / outA;
        p[c] = static_cast<std::uint8_t>(std::clamp(mixed, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    p[3] = static_cast<std::uint8_t>(outA * 255.0f + 0.5f);
}

}  // namespace engine
