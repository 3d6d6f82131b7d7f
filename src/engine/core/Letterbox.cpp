/*
 * Computes the rectangle the picture occupies in a framebuffer, the size of a first window, and a
 * point's position within that rectangle. ToGameArea takes a rectangle from Fit and relies on its
 * y counting from the bottom edge.
 */
#include "engine/core/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Letterbox::Fit(int framebufferWidth, int framebufferHeight) {
    // A size of 0 x 0 becomes 1 x 1, which keeps the division below defined.
    const int w = std::max(framebufferWidth, 1);
    const int h = std::max(framebufferHeight, 1);
    const float aspect = kWorkingWidth / kWorkingHeight;
    Viewport area;
    // A framebuffer wider than 0.6 of its height gets side bars: 1920 x 1080 gives a 648 x 1080
    // area at x = 636.
    if (static_cast<float>(w) / static_cast<float>(h) > aspect) {
        area.height = h;
        area.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * aspect)));
    } else {
        area.width = w;
        area.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / aspect)));
    }
    area.x = (w - area.width) / 2;
    area.y = (h - area.height) / 2;
    return area;
}

glm::ivec2 Letterbox::DefaultWindowSize(int monitorWidth, int monitorHeight) {
    if (monitorWidth <= 0 || monitorHeight <= 0) {
        return {450, 750};
    }
    const float aspect = kWorkingWidth / kWorkingHeight;
    float height = 0.8f * static_cast<float>(monitorHeight);
    float width = height * aspect;
    const float maxWidth = 0.9f * static_cast<float>(monitorWidth);
    if (width > maxWidth) {
        width = maxWidth;
        height = width / aspect;
    }
    return {std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height))};
}

glm::vec2 Letterbox::ToGameArea(const Viewport& area, const glm::vec2& framebufferPoint,
                                int framebufferHeight) {
    const float fromBottom = static_cast<float>(framebufferHeight) - framebufferPoint.y;
    // Nothing is clamped, so a point on a bar comes out negative or past the area's size.
    return {framebufferPoint.x - static_cast<float>(area.x),
            fromBottom - static_cast<float>(area.y)};
}

}  // namespace engine
