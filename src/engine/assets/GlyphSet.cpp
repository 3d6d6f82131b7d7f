#include "engine/assets/GlyphSet.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The characters the game's texts use: Latin, Latin-1, Cyrillic, typographic punctuation
// and a few symbols for the interface (stars, a heart, a note, a tick).
const std::pair<char32_t, char32_t> kRanges[] = {
    {0x20, 0x7E},     {0xA0, 0xFF},     {0x400, 0x45F},   {0x490, 0x491},   {0x2010, 0x2026},
    {0x2116, 0x2116}, {0x20BD, 0x20BD}, {0x2190, 0x2199}, {0x2605, 0x2606}, {0x2665, 0x2665},
    {0x266A, 0x266A}, {0x2713, 0x2713}, {0xFFFD, 0xFFFD},
};

constexpr int kAtlasWidth = 1024;
// An atlas grows in height up to this; a size whose glyphs do not fit is refused.
constexpr int kMaxAtlasHeight = 4096;

}  // namespace

std::optional<GlyphSet> GlyphSet::Bake(const std::vector<unsigned char>& font, int pixelSize,
                                       const std::set<char32_t>* only) {
    stbtt_fontinfo info;
    if (pixelSize <= 0 || font.empty() || stbtt_InitFont(&info, font.data(), 0) == 0) {
        return std::nullopt;
    }
    static long baked = 0;
    GlyphSet set;
    set._pixelSize = pixelSize;
    // Each bake takes a new number, so a re-baked set of the same size can be told from the one it
    // replaces.
    set._serial = ++baked;
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    set._ascent = static_cast<float>(ascent) * scale;
    // Descent is negative below the baseline, so subtracting it adds height: 1900, -500 and no gap
    // at a scale of 0.02 give 48 pixels.
    set._lineHeight = static_cast<float>(ascent - descent + gap) * scale;
    Ranges ranges(std::begin(kRanges), std::end(kRanges));
    if (only != nullptr) {
        ranges.clear();
        for (char32_t c : *only) {
            ranges.emplace_back(c, c);
        }
        // The stand-in for characters the font lacks.
        ranges.emplace_back(U'?', U'?');
    }
    std::size_t count = 0;
    for (const auto& [first, last] : ranges) {
        count += last - first + 1;
    }
    // The smallest atlas the glyphs fit in: about two glyph cells of area per character.
    const auto cells = static_cast<double>(count) * 2.0 * pixelSize * pixelSize;
    int height = 64;
    // A hundred characters at 48 pixels need 460800 texels, so the height doubles from 64 to 512.
    // This is only a first guess; the loop below still grows it when packing fails.
    while (height < kMaxAtlasHeight && static_cast<double>(height) * kAtlasWidth < cells) {
        height *= 2;
    }
    for (; height <= kMaxAtlasHeight; height *= 2) {
        if (set.Pack(font, ranges, kAtlasWidth, height)) {
            return set;
        }
    }
    Log::Warning("the font does not fit an atlas at " + std::to_string(pixelSize) + " pixels");
    return std::nullopt;
}

std::set<char32_t> GlyphSet::Covered(const std::vector<unsigned char>& font) {
    std::set<char32_t> covered;
    stbtt_fontinfo info;
    if (font.empty() || stbtt_InitFont(&info, font.data(), 0) == 0) {
        return covered;
    }
    for (const auto& [first, last] : kRanges) {
        for (char32_t c = first; c <= last; ++c) {
            // Glyph index 0 is the font's missing-character glyph.
            if (stbtt_FindGlyphIndex(&info, static_cast<int>(c)) != 0) {
                covered.insert(c);
            }
        }
    }
    return covered;
}

bool GlyphSet::Pack(const std::vector<unsigned char>& font, const Ranges& ranges, int width,
                    int height) {
    _glyphs.clear();
    std::vector<unsigned char> alpha(static_cast<std::size_t>(width) * height, 0);
    stbtt_pack_context pack{};
    stbtt_PackBegin(&pack, alpha.data(), width, height, 0, 1, nullptr);
    bool fits = true;
    for (const auto& [first, last] : ranges) {
        std::vector<stbtt_packedchar> chars(last - first + 1);
        stbtt_pack_range range{};
        range.font_size = static_cast<float>(_pixelSize);
        range.first_unicode_codepoint_in_range = static_cast<int>(first);
        range.num_chars = static_cast<int>(chars.size());
        range.chardata_for_range = chars.data();
        fits = stbtt_PackFontRanges(&pack, font.data(), 0, &range, 1) != 0 && fits;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const stbtt_packedchar& p = chars[i];
            if (p.x1 <= p.x0 && p.xadvance <= 0.0f) {
                continue;
            }
            // Corners in texels for now, made 0..1 once the atlas is cut to its glyphs.
            _glyphs[first + static_cast<char32_t>(i)] = {
                {p.x0, p.y0, p.x1, p.y1}, {p.xoff, p.yoff, p.xoff2, p.yoff2}, p.xadvance};
        }
    }
    stbtt_PackEnd(&pack);
    if (!fits) {
        return false;
    }
    Trim(alpha, width);
    return true;
}

void GlyphSet::Trim(const std::vector<std::uint8_t>& packed, int packedWidth) {
    // The glyphs fill the packing area from its top left; a blank texel is kept past the last
    // of them, so a set drawn scaled samples nothing but blank beyond its glyphs' edges.
    glm::vec2 used(0.0f);
    for (const auto& [c, glyph] : _glyphs) {
        used = glm::max(used, glm::vec2(glyph.uv.z, glyph.uv.w));
    }
    const int packedHeight = static_cast<int>(packed.size()) / packedWidth;
    _width = std::min(static_cast<int>(used.x) + 1, packedWidth);
    _height = std::min(static_cast<int>(used.y) + 1, packedHeight);
    _coverage.resize(static_cast<std::size_t>(_width) * _height);
    for (int y = 0; y < _height; ++y) {
        const auto row = packed.begin() + static_cast<std::ptrdiff_t>(y) * packedWidth;
        std::copy(row, row + _width, _coverage.begin() + static_cast<std::ptrdiff_t>(y) * _width);
    }
    const glm::vec4 texel(_width, _height, _width, _height);
    for (auto& [c, glyph] : _glyphs) {
        glyph.uv /= texel;
    }
}

Image GlyphSet::atlas() const {
    Image image(_width, _height);
    for (std::size_t i = 0; i < _coverage.size(); ++i) {
        std::uint8_t* p = &image.rgba[i * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = _coverage[i];
    }
    return image;
}

const GlyphSet::Glyph* GlyphSet::Find(char32_t c) const {
    if (auto it = _glyphs.find(c); it != _glyphs.end()) {
        return &it->second;
    }
    // Null comes back only when the set has no '?' either, so callers still check for it.
    auto fallback = _glyphs.find(U'?');
    return fallback != _glyphs.end() ? &fallback->second : nullptr;
}

}  // namespace engine
