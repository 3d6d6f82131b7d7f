// A picture in memory: RGBA bytes, rows from the top. Sprites, captions and the font atlas
// are made as images and then handed to the GPU.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    // Blends `color` (0..1, straight alpha) over the pixel with the given coverage.
    void Blend(int x, int y, const glm::vec4& color, float coverage = 1.0f);
};

}  // namespace engine
