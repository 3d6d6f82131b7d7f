// The rectangle of a picture filled with one opaque colour, around its centre: drawn there the
// picture needs no texture at all, so a renderer can fill that part with the plain colour,
// which software rasterisers draw many times faster than sampled texels.
#pragma once

#include <optional>

#include <glm/vec4.hpp>

#include "engine/assets/Image.h"

namespace engine {

struct SolidArea {
    glm::ivec4 texels{
        0};  // first column, first row, one past the last column, one past the last row
    glm::vec4 color{0.0f};  // 0..1, alpha 1

    // The area grown from the centre texel while each new row or column is all its colour;
    // none when that texel is not opaque.
    static std::optional<SolidArea> Of(const Image& image);
};

}  // namespace engine
