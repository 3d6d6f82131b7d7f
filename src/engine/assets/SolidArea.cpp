#include "engine/assets/SolidArea.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Whether the texels from (x0, y0) to (x1, y1), exclusive, all equal `texel`.
bool AllAre(const Image& image, int x0, int y0, int x1, int y1, const std::uint8_t* texel) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (std::memcmp(image.At(x, y), texel, 4) != 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<SolidArea> SolidArea::Of(const Image& image) {
    if (image.empty()) {
        return std::nullopt;
    }
    const int cx = image.width / 2;
    const int cy = image.height / 2;
    const std::uint8_t* texel = image.At(cx, cy);
    if (texel[3] != 255) {
        return std::nullopt;
    }
    glm::ivec4 r(cx, cy, cx + 1, cy + 1);
    // Each side in turn a row or column further, so the area keeps about the picture's shape
    // (a disc gives its inscribed square).
    for (bool grew = true; grew;) {
        grew = false;
        if (r.x > 0 && AllAre(image, r.x - 1, r.y, r.x, r.w, texel)) {
            --r.x, grew = true;
        }
        if (r.z < image.width && AllAre(image, r.z, r.y, r.z + 1, r.w, texel)) {
            ++r.z, grew = true;
        }
        if (r.y > 0 && AllAre(image, r.x, r.y - 1, r.z, r.y, texel)) {
            --r.y, grew = true;
        }
        if (r.w < image.height && AllAre(image, r.x, r.w, r.z, r.w + 1, texel)) {
            ++r.w, grew = true;
        }
    }
    const glm::vec4 color = glm::vec4(texel[0], texel[1], texel[2], texel[3]) / 255.0f;
    return SolidArea{r, color};
}

}  // namespace engine
