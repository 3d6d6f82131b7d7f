#include "engine/assets/Font.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/assets/Utf8.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The characters the game's texts use: Latin, Latin-1, Cyrillic, typographic punctuation
// and a few symbols for the interface.
const std::pair<char32_t, char32_t> kRanges[] = {
    {0x20, 0x7E},     {0xA0, 0xFF},     {0x400, 0x45F},   {0x490, 0x491},
    {0x2010, 0x2026}, {0x2116, 0x2116}, {0x20BD, 0x20BD}, {0x2190, 0x2193},
    {0x2605, 0x2606}, {0x2665, 0x2665}, {0x2713, 0x2713}, {0xFFFD, 0xFFFD},
};

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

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
    if (kHeader + tables * kRecord > data.size()) {
        return false;
    }
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = kHeader + i * kRecord;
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
    // An installed copy (bin/ruvalife) keeps its font in share/ruvalife/assets.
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
    return candidates.back();
}

bool Font::Load(const std::filesystem::path& file) {
    _glyphs.clear();
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (!TablesFit(data) || stbtt_InitFont(&info, data.data(), 0) == 0) {
        Log::Error("cannot read the font " + file.string());
        return false;
    }
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    _ascent = static_cast<float>(ascent) * scale;
    _lineHeight = static_cast<float>(ascent - descent + gap) * scale;

    std::vector<unsigned char> alpha(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    stbtt_pack_context pack{};
    stbtt_PackBegin(&pack, alpha.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr);
    for (const auto& [first, last] : kRanges) {
        std::vector<stbtt_packedchar> chars(last - first + 1);
        stbtt_pack_range range{};
        range.font_size = kBakeSize;
        range.first_unicode_codepoint_in_range = static_cast<int>(first);
        range.num_chars = static_cast<int>(chars.size());
        range.chardata_for_range = chars.data();
        if (stbtt_PackFontRanges(&pack, data.data(), 0, &range, 1) == 0) {
            Log::Warning("the font atlas is full; some characters are missing");
        }
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const stbtt_packedchar& p = chars[i];
            if (p.x1 <= p.x0 && p.xadvance <= 0.0f) {
                continue;
            }
            const float inv = 1.0f / kAtlasSize;
            _glyphs[first + static_cast<char32_t>(i)] = {
                {p.x0 * inv, p.y0 * inv, p.x1 * inv, p.y1 * inv},
                {p.xoff, p.yoff, p.xoff2, p.yoff2},
                p.xadvance};
        }
    }
    stbtt_PackEnd(&pack);

    _atlas = Image(kAtlasSize, kAtlasSize);
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        std::uint8_t* p = &_atlas.rgba[i * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = alpha[i];
    }
    return loaded();
}

const Font::Glyph* Font::Find(char32_t c) const {
    if (auto it = _glyphs.find(c); it != _glyphs.end()) {
        return &it->second;
    }
    auto fallback = _glyphs.find(U'?');
    return fallback != _glyphs.end() ? &fallback->second : nullptr;
}

float Font::Width(const Line& line, float scale) const {
    float width = 0.0f;
    for (char32_t c : line) {
        if (const Glyph* g = Find(c)) {
            width += g->advance * scale;
        }
    }
    return width;
}

float Font::Measure(std::string_view utf8, float size) const {
    const float scale = size / kBakeSize;
    float widest = 0.0f;
    for (const Line& line : Lines(utf8, scale, 0.0f, false)) {
        widest = std::max(widest, Width(line, scale));
    }
    return widest;
}

float Font::LineHeight(float size) const {
    return _lineHeight * size / kBakeSize;
}

std::vector<Font::Line> Font::Lines(std::string_view utf8, float scale, float maxWidth,
                                    bool wrap) const {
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
        const Glyph* g = Find(c);
        const float advance = g != nullptr ? g->advance * scale : 0.0f;
        Line& line = lines.back();
        if (wrap && maxWidth > 0.0f && width + advance > maxWidth && !line.empty() && c != U' ') {
            Line rest;
            if (lastSpace > 0) {
                rest.assign(line.begin() + static_cast<std::ptrdiff_t>(lastSpace), line.end());
                line.resize(lastSpace - 1);
            }
            lines.push_back(std::move(rest));
            width = Width(lines.back(), scale);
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
    std::vector<Quad> quads;
    if (!loaded() || size <= 0.0f) {
        return quads;
    }
    const float scale = size / kBakeSize;
    const std::vector<Line> lines = Lines(utf8, scale, box.x, wrap);
    const float lineHeight = _lineHeight * scale;
    const float total = lineHeight * static_cast<float>(lines.size());
    float top = 0.0f;
    if (align == TextAlign::MiddleLeft || align == TextAlign::MiddleCenter ||
        align == TextAlign::MiddleRight) {
        top = (box.y - total) * 0.5f;
    } else if (align == TextAlign::LowerCenter) {
        top = box.y - total;
    }
    const bool left = align == TextAlign::UpperLeft || align == TextAlign::MiddleLeft;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float width = Width(lines[i], scale);
        float pen = 0.0f;
        if (!left) {
            pen = align == TextAlign::MiddleRight ? box.x - width : (box.x - width) * 0.5f;
        }
        const float baseline = top + lineHeight * static_cast<float>(i) + _ascent * scale;
        for (char32_t c : lines[i]) {
            const Glyph* g = Find(c);
            if (g == nullptr) {
                continue;
            }
            if (g->offset.z > g->offset.x) {
                quads.push_back(
                    {{pen + g->offset.x * scale, baseline + g->offset.y * scale,
                      (g->offset.z - g->offset.x) * scale, (g->offset.w - g->offset.y) * scale},
                     g->uv});
            }
            pen += g->advance * scale;
        }
    }
    return quads;
}

}  // namespace engine
