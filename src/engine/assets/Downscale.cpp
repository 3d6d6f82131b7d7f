/*
 * Shrinks a picture in two passes, columns first and then rows, with the same span arithmetic for
 * both. The first pass leaves float rows of the new width and the old height, with colour
 * multiplied by alpha. The second averages those rows and divides the alpha out again, so rounding
 * to bytes happens once, at the end.
 */
#include "engine/assets/Downscale.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How much of source pixel `s` falls inside target pixel `t` when `from` pixels become `to`,
// as a share of the target pixel.
struct Span {
    int first = 0;
    int last = 0;  // inclusive
    float scale = 1.0f;
    float Weight(int t, int s) const {
        const float lo = std::max(static_cast<float>(s), static_cast<float>(t) * scale);
        const float hi = std::min(static_cast<float>(s + 1), static_cast<float>(t + 1) * scale);
        // Shrinking 5 pixels to 2 gives a scale of 2.5: target 0 takes sources 0, 1 and 2 with
        // weights 0.4, 0.4 and 0.2, which add up to 1. The clamp at zero drops a source that only
        // float rounding brought into the span.
        return std::max(hi - lo, 0.0f) / scale;
    }
};

Span SpanOf(int t, int from, int to) {
    Span span;
    span.scale = static_cast<float>(from) / static_cast<float>(to);
    span.first = static_cast<int>(std::floor(static_cast<float>(t) * span.scale));
    // The cap keeps a rounded-up end from reaching past the last source pixel.
    span.last =
        std::min(static_cast<int>(std::ceil(static_cast<float>(t + 1) * span.scale)) - 1, from - 1);
    return span;
}

// Rows of premultiplied floats, narrowed to `width` columns.
std::vector<float> NarrowRows(const Image& image, int width) {
    std::vector<float> out(static_cast<std::size_t>(width) * image.height * 4, 0.0f);
    for (int x = 0; x < width; ++x) {
        const Span span = SpanOf(x, image.width, width);
        for (int s = span.first; s <= span.last; ++s) {
            const float w = span.Weight(x, s);
            for (int y = 0; y < image.height; ++y) {
                const std::uint8_t* p = image.At(s, y);
                const float a = static_cast<float>(p[3]) / 255.0f;
                float* o = &out[(static_cast<std::size_t>(y) * width + x) * 4];
                o[0] += w * a * p[0];
                o[1] += w * a * p[1];
                o[2] += w * a * p[2];
                o[3] += w * p[3];
            }
        }
    }
    return out;
}

std::uint8_t Byte(float v) {
    // Rounds before clamping, so a sum that drifts slightly over 255 stays 255 instead of wrapping
    // to 0.
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

Image Downscale(const Image& image, int width, int height) {
    if (image.empty()) {
        return image;
    }
    // An empty picture has to be gone by now, since clamp needs an upper bound of at least 1.
    // Larger requests come down to the picture's own size.
    width = std::clamp(width, 1, image.width);
    height = std::clamp(height, 1, image.height);
    const std::vector<float> rows = NarrowRows(image, width);
    Image out(width, height);
    for (int y = 0; y < height; ++y) {
        const Span span = SpanOf(y, image.height, height);
        for (int x = 0; x < width; ++x) {
            float sum[4] = {};
            for (int s = span.first; s <= span.last; ++s) {
                const float w = span.Weight(y, s);
                const float* r = &rows[(static_cast<std::size_t>(s) * width + x) * 4];
                for (int c = 0; c < 4; ++c) {
                    sum[c] += w * r[c];
                }
            }
            // Back to straight alpha; a fully see-through pixel keeps black.
            const float alpha = sum[3] / 255.0f;
            std::uint8_t* o = out.At(x, y);
            for (int c = 0; c < 3; ++c) {
                // An opaque 200 averaged with a clear pixel sums to 100 at alpha 0.5, and 100 /
                // 0.5 restores 200.
                o[c] = alpha > 0.0f ? Byte(sum[c] / alpha) : 0;
            }
            o[3] = Byte(sum[3]);
        }
    }
    return out;
}

}  // namespace engine
