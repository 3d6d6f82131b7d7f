#include "engine/render/TextureCache.h"

#include <GLES3/gl3.h>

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

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [name, texture] : _sprites) {
        glDeleteTextures(1, &texture.id);
    }
    for (auto& [size, glyphs] : _glyphs) {
        glDeleteTextures(1, &glyphs.second.id);
    }
    glDeleteTextures(1, &_white.id);
}

GpuTexture TextureCache::Upload(const Image& image, bool mipmaps) {
    GpuTexture texture;
    texture.width = std::max(image.width, 1);
    texture.height = std::max(image.height, 1);
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::uint8_t transparent[4] = {0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.empty() ? transparent : image.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return texture;
}

void TextureCache::Init() {
    Image white(1, 1);
    white.rgba = {255, 255, 255, 255};
    _white = Upload(white, false);
    _white.plain = true;
    _font.Load(Font::DefaultPath());
}

const GpuTexture& TextureCache::Glyphs(const GlyphSet& set) {
    auto& [serial, texture] = _glyphs[set.pixelSize()];
    if (serial != set.serial()) {
        // A headline set grows when new characters are asked for: its old copy goes.
        if (serial != 0) {
            glDeleteTextures(1, &texture.id);
        }
        serial = set.serial();
        // Drawn texel for pixel, so no smaller copies are needed.
        texture = Upload(set.atlas(), false);
    }
    return texture;
}

const GpuTexture& TextureCache::Sprite(const std::string& name) {
    if (auto it = _sprites.find(name); it != _sprites.end()) {
        return it->second;
    }
    engine::Sprite sprite = _assets.MakeSprite(name, &_font);
    // Nine-slice pictures keep their corners at their own size, so they need no smaller copies
    // (and sampling without them costs much less on software rasterisers).
    GpuTexture texture = Upload(sprite.image, sprite.border <= 0);
    texture.border = sprite.border;
    texture.whiteMiddle = WhiteInside(sprite.image, sprite.border);
    return _sprites[name] = texture;
}

}  // namespace engine
