// Fits the portrait game area (768 x 1280 working units) into any window: the largest
// centred rectangle of that aspect, with bars on the other sides.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

struct Viewport {
    int x = 0;  // pixels from the framebuffer's bottom-left corner
    int y = 0;
    int width = 1;
    int height = 1;
};

class Letterbox {
public:
    static constexpr float kWorkingWidth = 768.0f;
    static constexpr float kWorkingHeight = 1280.0f;

    // The game area inside a framebuffer of the given size (never empty).
    static Viewport Fit(int framebufferWidth, int framebufferHeight);
    // The first window size: 80% of the monitor height at the game's aspect, narrowed to fit
    // the monitor's width; 450 x 750 when the monitor is unknown.
    static glm::ivec2 DefaultWindowSize(int monitorWidth, int monitorHeight);
    // A framebuffer point (origin top-left) in game-area pixels (origin bottom-left).
    static glm::vec2 ToGameArea(const Viewport& area, const glm::vec2& framebufferPoint,
                                int framebufferHeight);
};

}  // namespace engine
