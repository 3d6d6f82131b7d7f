// The typeface's glyphs rasterised at one pixel size: a white atlas with coverage in alpha and
// each glyph's place and metrics in those pixels. Text drawn from the set of its own pixel size
// maps one texel to one screen pixel, so its edges stay as sharp as the rasteriser made them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Image.h"

namespace engine {

class GlyphSet {
public:
    struct Glyph {
        glm::vec4 uv;      // atlas corners, 0..1
        glm::vec4 offset;  // x0, y0, x1, y1 from the pen on the baseline, in pixels
        float advance;
    };

    // Rasterises the game's characters (or only `only`, when given) from a TrueType file
    // already checked to be whole. Nothing when the parser refuses it, the size is not
    // positive or the glyphs do not fit the largest atlas.
    static std::optional<GlyphSet> Bake(const std::vector<unsigned char>& font, int pixelSize,
                                        const std::set<char32_t>* only = nullptr);
    // The game's characters that the TrueType file (checked to be whole) has a glyph for;
    // empty when the parser refuses it.
    static std::set<char32_t> Covered(const std::vector<unsigned char>& font);

    int pixelSize() const { return _pixelSize; }
    // Different for every set baked in the process, so a copy on the GPU can tell it is stale.
    long serial() const { return _serial; }
    // The atlas as a picture, white with the coverage in alpha, made on each call: the set keeps
    // only the coverage, a quarter of the picture's size.
    Image atlas() const;
    // The atlas's coverage, a byte a texel, row by row, and its size.
    const std::vector<std::uint8_t>& coverage() const { return _coverage; }
    glm::ivec2 size() const { return {_width, _height}; }
    float ascent() const { return _ascent; }
    float lineHeight() const { return _lineHeight; }
    bool empty() const { return _glyphs.empty(); }
    // The glyph of `c`, else of '?', else null.
    const Glyph* Find(char32_t c) const;
    // Whether `c` has a glyph of its own here.
    bool Has(char32_t c) const { return _glyphs.count(c) > 0; }

private:
    using Ranges = std::vector<std::pair<char32_t, char32_t>>;
    bool Pack(const std::vector<unsigned char>& font, const Ranges& ranges, int width, int height);
    // Keeps of the `packed` coverage, `packedWidth` texels wide, only the part the glyphs
    // take (their corners given in its texels), and makes their corners 0..1 of that.
    void Trim(const std::vector<std::uint8_t>& packed, int packedWidth);

    int _pixelSize = 0;
    long _serial = 0;
    int _width = 0;  // of the atlas
    int _height = 0;
    std::vector<std::uint8_t> _coverage;
    std::map<char32_t, Glyph> _glyphs;
    float _ascent = 0.0f;
    float _lineHeight = 0.0f;
};

}  // namespace engine
