// Collects the interface's quads for drawing over the world: every canvas in sort order with
// its images and texts depth first, laid out on the screen in working units and scaled to its
// pixels, then the immediate drawings.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/UiText.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/TextureCache.h"

namespace engine {

class GameObject;
class Scene;
class UiImage;
class UiText;

class UiRenderer {
public:
    UiRenderer(QuadBatch& quads, TextureCache& textures) : _quads(quads), _textures(textures) {}

    // The canvases' quads; `area` is the screen's size in pixels, as Screen holds it. Pictures
    // and glyph sets are uploaded on first use; nothing is drawn.
    QuadBatch::QuadList Collect(Scene& scene, const glm::vec2& area);
    // The immediate drawings' quads, deepest first.
    QuadBatch::QuadList CollectGui(const glm::vec2& area);

private:
    // An element to draw this frame, with its rectangle in pixels.
    struct Shown {
        const UiImage* image;  // null when only its text is drawn
        const UiText* text;    // null when only its picture is drawn
        glm::vec4 rect;
    };

    // Lists the shown elements under `object`, depth first.
    void Visit(GameObject& object);
    void Draw(const Shown& shown);
    void DrawImage(const UiImage& image, const glm::vec4& rect);
    // The key focus's frame just outside a button's rectangle.
    void DrawFocusRing(const glm::vec4& rect);
    void DrawText(const UiText& text, const glm::vec4& rect);
    // Captions ("text:" sprites) are drawn as text of the size they fill, not as pictures.
    void DrawCaption(const UiImage& image, const glm::vec4& rect);
    // The pixel size a caption fills `rect` (pixels) at, alone.
    float CaptionSize(const UiImage& image, const glm::vec4& rect) const;
    // The size each row of shown captions shares this frame.
    void MeasureCaptionRows();
    // Text at `pixelSize` screen pixels in a rectangle of screen pixels.
    void DrawGlyphs(std::string_view utf8, float pixelSize, const glm::vec4& rect, TextAlign align,
                    bool wrap, const glm::vec4& color);

    QuadBatch& _quads;
    TextureCache& _textures;
    float _scale = 1.0f;  // pixels per working unit
    std::vector<Shown> _shown;
    std::map<std::size_t, float> _rowSizes;  // pixels, by UiImage::captionRow
};

}  // namespace engine
