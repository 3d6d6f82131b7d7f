// The pictures on the GPU: sprites by name (made on first use by the asset registry), copies of
// them made at the size the interface draws them, the font's glyph sets by pixel size and a
// plain white texture for flat colours.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Font.h"
#include "engine/assets/Image.h"

namespace engine {

struct GpuTexture {
    unsigned id = 0;
    long serial = 0;  // new for every upload and change of sampling, so a frame drawn from it
                      // is known to look different
    int width = 1;
    int height = 1;
    int border = 0;            // nine-slice corner size in texture pixels
    bool plain = false;        // one white texel: quads of it need no sampling
    bool whiteMiddle = false;  // a sliced picture whose middle is plain white
    bool opaque = false;       // every texel opaque: quads of it at full alpha need no blending
    bool mipmapped = false;    // has smaller copies, sampled trilinearly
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
    // The atlas of one of the font's glyph sets, uploaded on first use. When the set has grown
    // the atlas is replaced; the old one lives on until EndFrame, for quads already queued.
    const GpuTexture& Glyphs(const GlyphSet& set);
    // Deletes the atlases replaced during the frame (after its draws were issued).
    void EndFrame();
    // The pictures are sampled bilinearly; a caller drawing one smaller than its size asks for
    // `minified`, which makes its smaller copies once (so nothing drawn at its own size or
    // larger pays for them at start or in sampling).
    const GpuTexture& Sprite(const std::string& name, bool minified = false);
    // The sprite for drawing over `drawn` pixels without smaller copies: the sprite itself when
    // it is sliced or not drawn noticeably smaller, else a copy made at `drawn` (rounded up), so
    // it is sampled about texel for pixel. The last few sizes of each sprite are kept.
    const GpuTexture& SpriteAt(const std::string& name, glm::vec2 drawn);

    // Until `deadline` a sprite or copy not made yet is made when asked for; after it, a
    // stand-in comes back and the cache counts it as left unmade, so that a start can spread
    // the making of its first frame over several turns (frames made so are not drawn). None:
    // everything is made when asked for.
    void MakeUntil(std::optional<std::chrono::steady_clock::time_point> deadline);
    // Whether a deadline for making is set and has passed since something was made (each turn
    // makes at least one thing, so a start always gets on); a caller that would make something
    // then leaves it for a later turn and says so with LeaveUnmade, and notes what it makes.
    bool PastMaking() const;
    void LeaveUnmade() { _leftUnmade = true; }
    void NoteMade() { _madeInTurn = true; }
    // Whether anything was left unmade since the last call.
    bool TakeLeftUnmade();

    // Whether a texture of `size` texels drawn over `drawn` pixels is shown noticeably smaller.
    static bool Minifies(glm::vec2 size, glm::vec2 drawn);
    // Pictures uploaded and smaller copies made so far.
    long uploads() const { return _uploads; }

private:
    struct Copy {
        GpuTexture texture;
        long used = 0;  // the cache's use count when last asked for
    };
    struct Entry {
        GpuTexture texture;
        Image image;                                 // kept to make copies from
        std::map<std::pair<int, int>, Copy> copies;  // by width and height
    };
    static constexpr std::size_t kCopiesKept = 4;

    Entry& EntryOf(const std::string& name);
    GpuTexture Upload(const Image& image);
    // `texels` of `size`, in the GL pixel `format`, each channel a byte.
    GpuTexture Upload(glm::ivec2 size, unsigned format, const std::uint8_t* texels);
    // Uploads the smaller copies of `entry`'s picture, once.
    void MakeMipmaps(Entry& entry);

    const AssetRegistry& _assets;
    Font _font;
    GpuTexture _white;
    std::map<int, std::pair<long, GpuTexture>> _glyphs;  // set serial and atlas, by pixel size
    std::map<std::string, Entry> _sprites;
    std::optional<std::chrono::steady_clock::time_point> _makeUntil;
    Entry _unmade;  // stands for a sprite left unmade in a frame only prepared, never drawn
    bool _leftUnmade = false;
    bool _madeInTurn = false;
    long _uses = 0;
    long _uploads = 0;
    std::vector<unsigned>
        _retired;  // replaced atlases and dropped copies, deleted at the frame's end
};

}  // namespace engine
