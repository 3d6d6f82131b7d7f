#include "engine/render/TextureCache.h"

#include <utility>

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Downscale.h"

namespace engine {
namespace {

// Whether every texel inside the nine-slice corners is opaque white.
bool WhiteInside(const Image& image, int border) {
    for (int y = border; y < image.height - border; ++y) {
        for (int x = border; x < image.width - border; ++x) {
            const std::uint8_t* p = image.At(x, y);
            if (p[0] != 255 || p[1] != 255 || p[2] != 255 || p[3] != 255) {
                return false;
            }
        }
    }
    return border > 0 && image.width > 2 * border && image.height > 2 * border;
}

bool AllOpaque(const Image& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] != 255) {
            return false;
        }
    }
    return !image.empty();
}

// A serial no texture had before: texture names are reused once deleted, serials never.
long NextSerial() {
    static long last = 0;
    return ++last;
}

// Drawn below this share of its size a picture samples its smaller copies; above it bilinear
// sampling of the full size shows no shimmer.
constexpr float kMinifiedShare = 0.75f;

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [name, entry] : _sprites) {
        glDeleteTextures(1, &entry.texture.id);
        for (auto& [size, copy] : entry.copies) {
            glDeleteTextures(1, &copy.texture.id);
        }
    }
    for (auto& [size, glyphs] : _glyphs) {
        glDeleteTextures(1, &glyphs.second.id);
    }
    glDeleteTextures(1, &_white.id);
    EndFrame();
}

void TextureCache::EndFrame() {
    if (!_retired.empty()) {
        glDeleteTextures(static_cast<GLsizei>(_retired.size()), _retired.data());
        _retired.clear();
    }
}

GpuTexture TextureCache::Upload(const Image& image) {
    const std::uint8_t transparent[4] = {0, 0, 0, 0};
    return image.empty() ? Upload({1, 1}, GL_RGBA, transparent)
                         : Upload({image.width, image.height}, GL_RGBA, image.rgba.data());
}

GpuTexture TextureCache::Upload(glm::ivec2 size, unsigned format, const std::uint8_t* texels) {
    ++_uploads;
    GpuTexture texture;
    texture.width = size.x;
    texture.height = size.y;
    texture.serial = NextSerial();
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto internal = format == GL_RGBA ? GL_RGBA8 : static_cast<GLint>(format);
    glTexImage2D(GL_TEXTURE_2D, 0, internal, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

void TextureCache::MakeMipmaps(Entry& entry) {
    GpuTexture& texture = entry.texture;
    if (texture.mipmapped || entry.image.empty()) {
        return;
    }
    ++_uploads;
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Each level halves the last, made here: the driver's own mipmapping costs a software
    // rasteriser tens of milliseconds a picture.
    Image level = entry.image;
    for (GLint index = 1; level.width > 1 || level.height > 1; ++index) {
        level = Downscale(level, std::max(level.width / 2, 1), std::max(level.height / 2, 1));
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.rgba.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    texture.mipmapped = true;
    texture.serial = NextSerial();
}

bool TextureCache::Minifies(glm::vec2 size, glm::vec2 drawn) {
    return drawn.x < size.x * kMinifiedShare || drawn.y < size.y * kMinifiedShare;
}

void TextureCache::Init() {
    Image white(1, 1);
    white.rgba = {255, 255, 255, 255};
    _white = Upload(white);
    _white.plain = true;
    _unmade.texture = _white;
    _font.Load(Font::DefaultPath());
}

void TextureCache::MakeUntil(std::optional<std::chrono::steady_clock::time_point> deadline) {
    _makeUntil = deadline;
    _madeInTurn = false;
}

bool TextureCache::PastMaking() const {
    return _makeUntil && _madeInTurn && std::chrono::steady_clock::now() > *_makeUntil;
}

bool TextureCache::TakeLeftUnmade() {
    return std::exchange(_leftUnmade, false);
}

const GpuTexture& TextureCache::Glyphs(const GlyphSet& set) {
    auto& [serial, texture] = _glyphs[set.pixelSize()];
    if (serial != set.serial()) {
        // A set grows when new characters are asked for: its old copy goes once the frame's
        // quads that sample it are drawn.
        if (serial != 0) {
            _retired.push_back(texture.id);
        }
        serial = set.serial();
        // Drawn texel for pixel, so no smaller copies are needed. White with the coverage in
        // alpha: two bytes a texel give the same samples as four.
        const std::vector<std::uint8_t>& coverage = set.coverage();
        std::vector<std::uint8_t> texels(coverage.size() * 2, 255);
        for (std::size_t i = 0; i < coverage.size(); ++i) {
            texels[i * 2 + 1] = coverage[i];
        }
        texture = coverage.empty() ? Upload(Image{})
                                   : Upload(set.size(), GL_LUMINANCE_ALPHA, texels.data());
    }
    return texture;
}

TextureCache::Entry& TextureCache::EntryOf(const std::string& name) {
    auto it = _sprites.find(name);
    if (it == _sprites.end() && PastMaking()) {
        _leftUnmade = true;
        return _unmade;
    }
    if (it == _sprites.end()) {
        NoteMade();
        engine::Sprite sprite = _assets.MakeSprite(name, &_font);
        Entry entry;
        entry.texture = Upload(sprite.image);
        entry.texture.border = sprite.border;
        entry.texture.whiteMiddle = WhiteInside(sprite.image, sprite.border);
        entry.texture.opaque = AllOpaque(sprite.image);
        entry.image = std::move(sprite.image);
        it = _sprites.emplace(name, std::move(entry)).first;
    }
    return it->second;
}

const GpuTexture& TextureCache::Sprite(const std::string& name, bool minified) {
    Entry& entry = EntryOf(name);
    // Nine-slice pictures keep their corners at their own size, so they need no smaller copies
    // (and sampling without them costs much less on software rasterisers).
    if (minified && entry.texture.border <= 0) {
        MakeMipmaps(entry);
    }
    return entry.texture;
}

const GpuTexture& TextureCache::SpriteAt(const std::string& name, glm::vec2 drawn) {
    Entry& entry = EntryOf(name);
    const glm::vec2 size(entry.texture.width, entry.texture.height);
    if (entry.texture.border > 0 || entry.image.empty() || !Minifies(size, drawn)) {
        return entry.texture;
    }
    // Float error just over a whole size must not make the copy a pixel larger than drawn,
    // which would resample it soft instead of drawing it texel for pixel.
    const glm::ivec2 wanted = glm::clamp(glm::ivec2(glm::ceil(drawn - 1e-3f)), glm::ivec2(1),
                                         glm::ivec2(entry.texture.width, entry.texture.height));
    if (PastMaking() && entry.copies.count({wanted.x, wanted.y}) == 0) {
        _leftUnmade = true;
        return entry.texture;
    }
    auto [it, made] = entry.copies.try_emplace({wanted.x, wanted.y});
    it->second.used = ++_uses;
    if (made) {
        NoteMade();
        it->second.texture = Upload(Downscale(entry.image, wanted.x, wanted.y));
        it->second.texture.opaque = entry.texture.opaque;
        // Sizes that come and go (a picture growing as it opens) must not pile up: the copy
        // used longest ago goes, once the frame's quads that may sample it are drawn.
        if (entry.copies.size() > kCopiesKept) {
            auto oldest = std::min_element(
                entry.copies.begin(), entry.copies.end(),
                [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
            _retired.push_back(oldest->second.texture.id);
            entry.copies.erase(oldest);
        }
    }
    return it->second.texture;
}

}  // namespace engine
