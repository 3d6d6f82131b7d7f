// The game's one typeface: a glyph atlas for Latin and Cyrillic baked from a TrueType file,
// and the layout of UTF-8 text into glyph quads (size, alignment, word wrap).
#pragma once

#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Image.h"
#include "engine/core/UiText.h"

namespace engine {

class Font {
public:
    // One glyph placed by Arrange: x, y, width, height (origin top-left of the box) and
    // its atlas corners u0, v0, u1, v1.
    struct Quad {
        glm::vec4 rect;
        glm::vec4 uv;
    };

    // The font the build packs, or the system's DejaVu Sans.
    static std::filesystem::path DefaultPath();

    // Bakes the atlas; false (and an empty font that draws nothing) when the file is bad.
    bool Load(const std::filesystem::path& file);
    bool loaded() const { return !_glyphs.empty(); }
    // White glyphs, coverage in alpha.
    const Image& atlas() const { return _atlas; }

    // Width of one line of text at `size` (the line's height in the same units).
    float Measure(std::string_view utf8, float size) const;
    float LineHeight(float size) const;
    // The glyphs of `utf8` laid out in a box; `wrap` breaks lines at spaces (or inside a
    // word longer than the box) to fit the width. Line breaks in the text are kept.
    std::vector<Quad> Arrange(std::string_view utf8, float size, const glm::vec2& box,
                              TextAlign align, bool wrap) const;

private:
    struct Glyph {
        glm::vec4 uv;      // atlas corners, 0..1
        glm::vec4 offset;  // x0, y0, x1, y1 from the pen on the baseline, bake pixels
        float advance;
    };
    using Line = std::vector<char32_t>;

    const Glyph* Find(char32_t c) const;
    float Width(const Line& line, float scale) const;
    std::vector<Line> Lines(std::string_view utf8, float scale, float maxWidth, bool wrap) const;

    static constexpr float kBakeSize = 48.0f;
    static constexpr int kAtlasSize = 1024;
    Image _atlas;
    std::map<char32_t, Glyph> _glyphs;
    float _ascent = 0.0f;  // bake pixels
    float _lineHeight = 0.0f;
};

}  // namespace engine
