#include "engine/render/TextureCache.h"

#include <GLES3/gl3.h>

#include "engine/render/SpriteLibrary.h"

namespace engine {

TextureCache::~TextureCache() {
    for (auto& [name, texture] : _sprites) {
        glDeleteTextures(1, &texture.id);
    }
    glDeleteTextures(1, &_white.id);
    glDeleteTextures(1, &_atlas.id);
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
    _font.Load(Font::DefaultPath());
    _atlas = Upload(_font.atlas(), true);
}

const GpuTexture& TextureCache::Sprite(const std::string& name) {
    if (auto it = _sprites.find(name); it != _sprites.end()) {
        return it->second;
    }
    engine::Sprite sprite = SpriteLibrary::Make(name, &_font);
    GpuTexture texture = Upload(sprite.image, true);
    texture.border = sprite.border;
    return _sprites[name] = texture;
}

}  // namespace engine
