// The pictures on the GPU: sprites by name (made on first use by the asset registry), the
// font's glyph sets by pixel size and a plain white texture for flat colours.
#pragma once

#include <map>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Font.h"
#include "engine/assets/Image.h"

namespace engine {

struct GpuTexture {
    unsigned id = 0;
    int width = 1;
    int height = 1;
    int border = 0;            // nine-slice corner size in texture pixels
    bool plain = false;        // one white texel: quads of it need no sampling
    bool whiteMiddle = false;  // a sliced picture whose middle is plain white
};

class TextureCache {
public:
    // Makes sprites from `assets`, which must outlive the cache.
    explicit TextureCache(const AssetRegistry& assets) : _assets(assets) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // Loads the font and makes the white texture (needs a current context).
    void Init();
    const Font& font() const { return _font; }
    const GpuTexture& white() const { return _white; }
    // The atlas of one of the font's glyph sets, uploaded on first use.
    const GpuTexture& Glyphs(const GlyphSet& set);
    const GpuTexture& Sprite(const std::string& name);

    static GpuTexture Upload(const Image& image, bool mipmaps);

private:
    const AssetRegistry& _assets;
    Font _font;
    GpuTexture _white;
    std::map<int, std::pair<long, GpuTexture>> _glyphs;  // set serial and atlas, by pixel size
    std::map<std::string, GpuTexture> _sprites;
};

}  // namespace engine
