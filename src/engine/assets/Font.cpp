/*
 * Lays text out as glyph quads by two routes that share Lines, Width and Place: Arrange scales a
 * 48-pixel reference set to the wanted size, and ArrangePixels takes a set baked for the rounded
 * pixel size. Load has to succeed first; before that, both return no quads. Const methods still
 * grow the mutable sets: a character not asked for before bakes its set again, so an atlas copied
 * or a glyph set pointer taken before a later call can be out of date.
 */
#include "engine/assets/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/assets/Utf8.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"

namespace engine {
namespace {

// Gives an empty path when the link cannot be read, which DefaultPath takes as no executable
// folder.
std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// Reads up to four bytes, highest first: 00 0A gives 10. The caller has to make sure the range
// lies inside the data.
std::uint32_t BigEndian(const std::vector<unsigned char>& data, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = value << 8 | data[at + i];
    }
    return value;
}

// Whether the bytes start like a single font whose table directory and tables lie inside
// them. The font parser trusts its input, so a short or junk file is turned away first.
bool TablesFit(const std::vector<unsigned char>& data) {
    constexpr std::uint32_t kTags[] = {0x00010000, 0x4F54544F /* OTTO */, 0x74727565 /* true */};
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kRecord = 16;
    if (data.size() < kHeader ||
        std::find(std::begin(kTags), std::end(kTags), BigEndian(data, 0, 4)) == std::end(kTags)) {
        return false;
    }
    const std::size_t tables = BigEndian(data, 4, 2);
    // The directory must fit before its records are read: ten tables need 12 + 10 * 16 = 172
    // bytes.
    if (kHeader + tables * kRecord > data.size()) {
        return false;
    }
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = kHeader + i * kRecord;
        // Held in 64 bits so that the sum of two 32-bit values cannot wrap round and pass the
        // check.
        const std::uint64_t offset = BigEndian(data, record + 8, 4);
        const std::uint64_t length = BigEndian(data, record + 12, 4);
        if (offset + length > data.size()) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::filesystem::path Font::DefaultPath() {
    const std::filesystem::path exe = ExecutableFolder();
    std::vector<std::filesystem::path> candidates;
    // An installed copy (games/ or bin/ruvalife) keeps its font in share/ruvalife/assets.
    if (!exe.empty()) {
        candidates.push_back(exe.parent_path() / "share" / "ruvalife" / "assets" /
                             "DejaVuSans.ttf");
    }
#ifdef RUVA_FONT_FILE
    candidates.emplace_back(RUVA_FONT_FILE);
#endif
    if (!exe.empty()) {
        candidates.push_back(exe / "assets" / "DejaVuSans.ttf");
        candidates.push_back(exe.parent_path() / "assets" / "DejaVuSans.ttf");
    }
    candidates.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    for (const auto& c : candidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(c, ec)) {
            return c;
        }
    }
    // With no file found, the last candidate is returned anyway, so a Load of it fails with a path
    // to name in the log.
    return candidates.back();
}

bool Font::Load(const std::filesystem::path& file) {
    // Emptied before reading, so a failed load leaves loaded() false. Clearing the sized sets also
    // ends the life of pointers that Sized gave out.
    _layout = GlyphSet();
    _layoutChars.clear();
    _sized.clear();
    _asked.clear();
    std::vector<unsigned char> data = WholeFile::Read(file).value_or(std::vector<unsigned char>());
    std::optional<GlyphSet> layout;
    if (TablesFit(data)) {
        layout = GlyphSet::Bake(data, kBakeSize, &_layoutChars);
    }
    if (!layout || layout->empty()) {
        Log::Error("cannot read the font " + file.string());
        return false;
    }
    // Covered reads the bytes before they are moved into _file, which keeps them for each later
    // bake.
    _covered = GlyphSet::Covered(data);
    _file = std::move(data);
    _layout = std::move(*layout);
    return loaded();
}

// The set only grows, so a changed count means a new character. Characters the font lacks are left
// out; otherwise they would be asked for in vain. "7" adds ten digits at once, so a counter going
// on to "8" bakes nothing.
bool Font::Ask(std::set<char32_t>& chars, std::string_view utf8) const {
    const std::size_t known = chars.size();
    for (char32_t c : Utf8::Decode(utf8)) {
        if (U'0' <= c && c <= U'9') {
            for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
                chars.insert(digit);
            }
        } else if (_covered.count(c) > 0) {
            chars.insert(c);
        }
    }
    return chars.size() != known;
}

const GlyphSet& Font::Layout(std::string_view utf8) const {
    if (loaded() && Ask(_layoutChars, utf8)) {
        // If the bake fails the earlier set stays in use, and the characters already noted do not
        // trigger another try by themselves.
        if (std::optional<GlyphSet> baked = GlyphSet::Bake(_file, kBakeSize, &_layoutChars)) {
            _layout = std::move(*baked);
        }
    }
    return _layout;
}

const GlyphSet* Font::Sized(int pixelSize, std::string_view utf8) const {
    if (!loaded()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, kLargestBaked);
    if (pixelSize == kBakeSize) {
        return &Layout(utf8);
    }
    std::unique_ptr<GlyphSet>& set = _sized[pixelSize];
    // Ask stands first so that the characters are noted even when there is no set yet; the bake
    // below reads them from _asked.
    if (Ask(_asked[pixelSize], utf8) || set == nullptr) {
        std::optional<GlyphSet> baked = GlyphSet::Bake(_file, pixelSize, &_asked[pixelSize]);
        if (baked && !baked->empty()) {
            set = std::make_unique<GlyphSet>(std::move(*baked));
        }
    }
    if (set == nullptr) {
        // A size that cannot be baked draws from the reference set, scaled.
        _sized.erase(pixelSize);
        // The erased slot keeps Holds from counting this size as baked. `set` refers into the map,
        // so it must not be used after the erase.
        return &Layout(utf8);
    }
    return set.get();
}

// Characters without a glyph add no width, matching Place, which skips them.
float Font::Width(const GlyphSet& set, const Line& line, float scale) {
    float width = 0.0f;
    for (char32_t c : line) {
        if (const GlyphSet::Glyph* g = set.Find(c)) {
            width += g->advance * scale;
        }
    }
    return width;
}

// Wrapping is off, so just the text's own line breaks count and the widest line is returned. At
// size 24 the scale is 0.5.
float Font::Measure(std::string_view utf8, float size) const {
    const float scale = size / kBakeSize;
    float widest = 0.0f;
    const GlyphSet& set = Layout(utf8);
    for (const Line& line : Lines(set, utf8, scale, 0.0f, false)) {
        widest = std::max(widest, Width(set, line, scale));
    }
    return widest;
}

float Font::LineHeight(float size) const {
    return _layout.lineHeight() * size / kBakeSize;
}

std::vector<Font::Line> Font::Lines(const GlyphSet& set, std::string_view utf8, float scale,
                                    float maxWidth, bool wrap) {
    std::vector<Line> lines(1);
    float width = 0.0f;
    std::size_t lastSpace = 0;  // index after the last space on the line, 0 for none
    for (char32_t c : Utf8::Decode(utf8)) {
        if (c == U'\n') {
            lines.emplace_back();
            width = 0.0f;
            lastSpace = 0;
            continue;
        }
        const GlyphSet::Glyph* g = set.Find(c);
        const float advance = g != nullptr ? g->advance * scale : 0.0f;
        Line& line = lines.back();
        // With advances of 10 and a width of 40, "ab cd" overflows at "d": "c" moves to the new
        // line, "ab" stays without its space, and "d" joins "c". With no space to break at, the
        // new line starts empty and the word is split here. A space may overhang instead of
        // starting a line, and an empty line takes even a glyph that is too wide.
        if (wrap && maxWidth > 0.0f && width + advance > maxWidth && !line.empty() && c != U' ') {
            Line rest;
            if (lastSpace > 0) {
                rest.assign(line.begin() + static_cast<std::ptrdiff_t>(lastSpace), line.end());
                line.resize(lastSpace - 1);
            }
            lines.push_back(std::move(rest));
            width = Width(set, lines.back(), scale);
            lastSpace = 0;
        }
        lines.back().push_back(c);
        width += advance;
        if (c == U' ') {
            lastSpace = lines.back().size();
        }
    }
    return lines;
}

std::vector<Font::Quad> Font::Arrange(std::string_view utf8, float size, const glm::vec2& box,
                                      TextAlign align, bool wrap) const {
    if (!loaded() || size <= 0.0f) {
        return {};
    }
    return Place(Layout(utf8), utf8, size / kBakeSize, box, align, wrap, false);
}

float Font::ShownSize(const UiText& text, const glm::vec2& box, float scale) const {
    float low = text.fontSize;
    float high = text.fontSize * scale;
    // The larger size is tried first, and the bisection runs only when it fails. A scale of 1 or
    // less gives the designed size.
    if (scale <= 1.0f || text.text.empty() || Fits(text.text, high, box, text.wrap)) {
        return std::max(low, high);
    }
    // Five halvings leave a thirty-second of the way between the sizes: closer than an eye tells.
    for (int step = 0; step < 5; ++step) {
        const float middle = (low + high) * 0.5f;
        (Fits(text.text, middle, box, text.wrap) ? low : high) = middle;
    }
    return low;
}

float Font::CaptionSize(std::string_view caption, const glm::vec2& box) const {
    // Margin and reference size have to match those in Caption::Draw, or the size would not suit
    // the picture it makes. A 200 x 64 picture in a 100 x 64 box gives 48 * 0.5 = 24.
    constexpr float kPad = 4.0f;
    const auto lines = static_cast<float>(std::count(caption.begin(), caption.end(), '\n') + 1);
    const glm::vec2 picture(Measure(caption, kBakeSize) + 2 * kPad,
                            LineHeight(kBakeSize) * lines + 2 * kPad);
    return kBakeSize * std::min(box.x / picture.x, box.y / picture.y);
}

bool Font::Fits(std::string_view utf8, float size, const glm::vec2& box, bool wrap) const {
    const GlyphSet& set = Layout(utf8);
    const float scale = size / kBakeSize;
    const std::vector<Line> lines = Lines(set, utf8, scale, box.x, wrap);
    if (set.lineHeight() * scale * static_cast<float>(lines.size()) > box.y) {
        return false;
    }
    for (const Line& line : lines) {
        if (Width(set, line, scale) > box.x) {
            return false;
        }
    }
    // Measured word by word, so a word the wrap broke inside counts as not fitting.
    std::size_t start = 0;
    // "ab cd" is measured as 0 to 2 and 3 to 5, then start becomes 6 and ends the loop. The min
    // turns a search that finds nothing into the end of the text.
    while (start <= utf8.size()) {
        const std::size_t end = std::min(utf8.find_first_of(" \n", start), utf8.size());
        if (Measure(utf8.substr(start, end - start), size) > box.x) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool Font::Holds(float pixelSize, std::string_view utf8) const {
    // Text that would not be drawn needs no glyph, hence true. The negated test also catches NaN.
    if (!loaded() || !(pixelSize > 0.0f)) {
        return true;
    }
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kLargestBaked);
    if (size != kBakeSize && _sized.count(size) == 0) {
        return false;
    }
    // A copy, so that asking does not note the characters as baked. Rounding and clamping follow
    // Sized, so both look at the same set.
    std::set<char32_t> chars = size == kBakeSize ? _layoutChars : _asked[size];
    return !Ask(chars, utf8);
}

Font::Drawn Font::ArrangePixels(std::string_view utf8, float pixelSize, const glm::vec2& box,
                                TextAlign align, bool wrap) const {
    const GlyphSet* set =
        pixelSize > 0.0f ? Sized(static_cast<int>(std::lround(pixelSize)), utf8) : nullptr;
    if (set == nullptr) {
        return {};
    }
    // Whole sizes draw texel for pixel; a size past the largest set is that set scaled.
    const float scale = std::max(pixelSize, 1.0f) / static_cast<float>(set->pixelSize());
    // 20.3 takes the 20-pixel set at 1.015, which counts as exact and is drawn at 1. 1024 takes
    // the 512 set at scale 2.
    const bool exact = std::abs(scale - 1.0f) < 0.05f;
    return {set, Place(*set, utf8, exact ? 1.0f : scale, box, align, wrap, exact)};
}

std::vector<Font::Quad> Font::Place(const GlyphSet& set, std::string_view utf8, float scale,
                                    const glm::vec2& box, TextAlign align, bool wrap, bool snap) {
    std::vector<Quad> quads;
    const std::vector<Line> lines = Lines(set, utf8, scale, box.x, wrap);
    const float lineHeight = set.lineHeight() * scale;
    const float total = lineHeight * static_cast<float>(lines.size());
    float top = 0.0f;
    if (align == TextAlign::MiddleLeft || align == TextAlign::MiddleCenter ||
        align == TextAlign::MiddleRight) {
        top = (box.y - total) * 0.5f;
    } else if (align == TextAlign::LowerCenter) {
        top = box.y - total;
    }
    const bool left = align == TextAlign::UpperLeft || align == TextAlign::MiddleLeft;
    // Rounding applies to the placed position and not to the pen, so fractions of the advances do
    // not add up as errors along a line.
    const auto at = [snap](float v) { return snap ? std::round(v) : v; };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float width = Width(set, lines[i], scale);
        float pen = 0.0f;
        if (!left) {
            pen = align == TextAlign::MiddleRight ? box.x - width : (box.x - width) * 0.5f;
        }
        const float baseline = at(top + lineHeight * static_cast<float>(i) + set.ascent() * scale);
        for (char32_t c : lines[i]) {
            const GlyphSet::Glyph* g = set.Find(c);
            if (g == nullptr) {
                continue;
            }
            // A glyph without width, such as a space, gives no quad but still moves the pen.
            if (g->offset.z > g->offset.x) {
                quads.push_back(
                    {{at(pen + g->offset.x * scale), baseline + g->offset.y * scale,
                      (g->offset.z - g->offset.x) * scale, (g->offset.w - g->offset.y) * scale},
                     g->uv});
            }
            pen += g->advance * scale;
        }
    }
    return quads;
}

}  // namespace engine
