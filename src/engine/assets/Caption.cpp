/*
 * Draws text by copying glyph coverage from the font's atlas into a fresh image sized to the text
 * plus a margin. The font measures and arranges the lines, and each quad it returns is then
 * blended in as white.
 */
#include "engine/assets/Caption.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Font.h"

namespace engine {

Image Caption::Draw(const std::string& text, const Font* font) {
    if (font == nullptr || !font->loaded()) {
        return Image(1, 1);
    }
    // Equal to the font's reference size, so quads come at scale 1 and each atlas texel lands on
    // one pixel.
    constexpr float kSize = 48.0f;
    constexpr int kPad = 4;
    const glm::vec4 white(1.0f);
    const glm::vec2 box(font->Measure(text, kSize), font->LineHeight(kSize));
    const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    // A width of 100.3 rounds up to 101 and becomes 109 with both margins.
    Image image(static_cast<int>(std::ceil(box.x)) + 2 * kPad,
                static_cast<int>(std::ceil(box.y * lines)) + 2 * kPad);
    // Arranged first: arranging may add the text's characters to the atlas.
    const auto quads =
        font->Arrange(text, kSize, {box.x, box.y * lines}, TextAlign::UpperCenter, false);
    const Image atlas = font->atlas();
    for (const Font::Quad& q : quads) {
        const int ax = static_cast<int>(std::lround(q.uv.x * atlas.width));
        const int ay = static_cast<int>(std::lround(q.uv.y * atlas.height));
        const int w = static_cast<int>(std::lround((q.uv.z - q.uv.x) * atlas.width));
        const int hgt = static_cast<int>(std::lround((q.uv.w - q.uv.y) * atlas.height));
        const int ox = static_cast<int>(std::lround(q.rect.x)) + kPad;
        const int oy = static_cast<int>(std::lround(q.rect.y)) + kPad;
        for (int y = 0; y < hgt; ++y) {
            for (int x = 0; x < w; ++x) {
                // Just the atlas's alpha is used, as the strength of the white.
                image.Blend(ox + x, oy + y, white, atlas.At(ax + x, ay + y)[3] / 255.0f);
            }
        }
    }
    return image;
}

}  // namespace engine
