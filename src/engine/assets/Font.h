// The game's one typeface from a TrueType file: the layout of UTF-8 text into glyph quads
// (size, alignment, word wrap), measured on a reference size, and glyph sets rasterised at
// each pixel size text is drawn at, so that screen text is never a scaled picture. Every set,
// the reference one too, holds only the characters asked of it so far, so a start rasterises
// only what it shows.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/GlyphSet.h"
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

    // Reads the file and starts the reference set; false (and an empty font that draws
    // nothing) when the file is bad.
    bool Load(const std::filesystem::path& file);
    bool loaded() const { return !_layout.empty(); }
    // The reference set's atlas (white glyphs, coverage in alpha), for pictures of text: it
    // holds the characters of every text measured or arranged so far.
    Image atlas() const { return _layout.atlas(); }

    // Width of one line of text at `size` (the line's height in the same units).
    float Measure(std::string_view utf8, float size) const;
    float LineHeight(float size) const;
    // The glyphs of `utf8` laid out in a box; `wrap` breaks lines at spaces (or inside a
    // word longer than the box) to fit the width. Line breaks in the text are kept.
    std::vector<Quad> Arrange(std::string_view utf8, float size, const glm::vec2& box,
                              TextAlign align, bool wrap) const;

    // The size a label is drawn at in a box of `box` working units when the player asks for
    // `scale` times its designed size: the largest up to that at which its lines fit the box
    // and no word is broken, never less than designed (the designed size fits its box).
    float ShownSize(const UiText& text, const glm::vec2& box, float scale) const;

    // The size a caption (a "text:" picture: the text on its lines with a small margin round
    // it, never wrapped) is drawn at to fill `box` without leaving it, in the box's units.
    float CaptionSize(std::string_view caption, const glm::vec2& box) const;

    // Text to draw on the screen at `pixelSize` screen pixels, laid out in a box of screen
    // pixels from the glyph set of that size; each glyph's corner lies on a whole pixel.
    struct Drawn {
        const GlyphSet* glyphs = nullptr;  // the atlas the quads' corners refer to
        std::vector<Quad> quads;
    };
    Drawn ArrangePixels(std::string_view utf8, float pixelSize, const glm::vec2& box,
                        TextAlign align, bool wrap) const;
    // The set rasterised at `pixelSize` (clamped to the sizes baked) that holds the characters
    // of `utf8`, made on first use; null when the font is not loaded. A set holds only the
    // characters asked for at its size so far (any digit brings all ten, for counters), so
    // starting costs only the glyphs on screen; a new character re-bakes the set.
    const GlyphSet* Sized(int pixelSize, std::string_view utf8) const;

    // Whether `utf8` drawn at `pixelSize` (as ArrangePixels takes it) needs no glyph baked.
    bool Holds(float pixelSize, std::string_view utf8) const;

    // Sizes above this are drawn scaled up from it.
    static constexpr int kLargestBaked = 512;

private:
    using Line = std::vector<char32_t>;

    static float Width(const GlyphSet& set, const Line& line, float scale);
    static std::vector<Line> Lines(const GlyphSet& set, std::string_view utf8, float scale,
                                   float maxWidth, bool wrap);
    // Whether `utf8` at `size` fits `box` whole: every line, every word unbroken.
    bool Fits(std::string_view utf8, float size, const glm::vec2& box, bool wrap) const;
    static std::vector<Quad> Place(const GlyphSet& set, std::string_view utf8, float scale,
                                   const glm::vec2& box, TextAlign align, bool wrap, bool snap);

    // Adds the characters of `utf8` the font has (any digit brings all ten) to `chars`;
    // whether any was new.
    bool Ask(std::set<char32_t>& chars, std::string_view utf8) const;
    // The reference set, grown to hold the characters of `utf8`.
    const GlyphSet& Layout(std::string_view utf8) const;

    static constexpr int kBakeSize = 48;
    std::vector<unsigned char> _file;
    std::set<char32_t> _covered;  // the characters the font has
    mutable GlyphSet _layout;
    mutable std::set<char32_t> _layoutChars;
    mutable std::map<int, std::unique_ptr<GlyphSet>> _sized;
    mutable std::map<int, std::set<char32_t>> _asked;  // by pixel size
};

}  // namespace engine
