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

GpuTexture TextureCache::Upload(const Image& image, bool mipmaps) {
    GpuTexture texture;
    texture.width = std::max(image.width, 1);
    texture.height = std::max(image.height, 1);
    texture.serial = NextSerial();
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::uint8_t transparent[4] = {0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.empty() ? transparent : image.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (mipmaps) {
        MakeMipmaps(texture);
    }
    return texture;
}

void TextureCache::MakeMipmaps(GpuTexture& texture) {
    if (texture.mipmapped) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glGenerateMipmap(GL_TEXTURE_2D);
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
    _white = Upload(white, false);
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
        // Drawn texel for pixel, so no smaller copies are needed.
        texture = Upload(set.atlas(), false);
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
        entry.texture = Upload(sprite.image, false);
        entry.texture.border = sprite.border;
        entry.texture.whiteMiddle = WhiteInside(sprite.image, sprite.border);
        entry.texture.opaque = AllOpaque(sprite.image);
        entry.image = std::move(sprite.image);
        it = _sprites.emplace(name, std::move(entry)).first;
    }
    return it->second;
}

const GpuTexture& TextureCache::Sprite(const std::string& name, bool minified) {
    GpuTexture& texture = EntryOf(name).texture;
    // Nine-slice pictures keep their corners at their own size, so they need no smaller copies
    // (and sampling without them costs much less on software rasterisers).
    if (minified && texture.border <= 0) {
        MakeMipmaps(texture);
    }
    return texture;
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
        it->second.texture = Upload(Downscale(entry.image, wanted.x, wanted.y), false);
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
