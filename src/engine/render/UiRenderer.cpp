/*
 * Turns the active scene's interface canvases, and separately the immediate drawings, into quad
 * lists; nothing is drawn here. A canvas pass first walks the object trees into a flat list of
 * shown images and texts with pixel rectangles, then measures the caption rows over that whole
 * list, and only then queues quads, because a caption's size can depend on captions that come
 * later. The scale read at the start of that pass is shared by the walk and the drawing helpers.
 * Both passes fill the same quad batch, each between its own Begin and End.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Gui.h"
#include "engine/core/Scene.h"
#include "engine/core/ScreenLayout.h"
#include "engine/core/TextScale.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiKeyFocus.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"

namespace engine {
namespace {

// The largest rectangle of the picture's aspect inside `rect`, centred.
glm::vec4 Fit(const glm::vec4& rect, float aspect) {
    // Both divisions below need a positive divisor; a rectangle without height or an unusable
    // aspect comes back unchanged.
    if (aspect <= 0.0f || rect.w <= 0.0f) {
        return rect;
    }
    // A 200 by 100 rectangle has aspect 2; a square picture in it becomes 100 by 100, moved 50 to
    // the right.
    if (rect.z / rect.w > aspect) {
        const float w = rect.w * aspect;
        return {rect.x + (rect.z - w) * 0.5f, rect.y, w, rect.w};
    }
    const float h = rect.z / aspect;
    return {rect.x, rect.y + (rect.w - h) * 0.5f, rect.z, h};
}

float Aspect(const GpuTexture& t) {
    return static_cast<float>(t.width) / static_cast<float>(std::max(t.height, 1));
}

// The working-unit rectangle an element draws in: its own, else its nearest parent's,
// else the whole screen.
glm::vec4 RectOf(const GameObject& object) {
    // The search starts at the object itself, so a text without a UiRect under a button fills the
    // button's rectangle.
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (const UiRect* r = t->gameObject().GetComponent<UiRect>()) {
            return r->WorldRect();
        }
    }
    return {glm::vec2(0.0f), ScreenLayout::extent()};
}

}  // namespace

QuadBatch::QuadList UiRenderer::Collect(Scene& scene, const glm::vec2& area) {
    auto canvases = scene.FindObjectsOfType<UiCanvas>();
    std::erase_if(canvases, [](UiCanvas* c) { return !c->enabled(); });
    // Stable, so canvases of equal sortingOrder keep the order in which the scene returned them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](UiCanvas* a, UiCanvas* b) { return a->sortingOrder < b->sortingOrder; });
    // Must be set before Visit, which multiplies every rectangle by it to get pixels.
    _scale = ScreenLayout::scale();
    _shown.clear();
    for (UiCanvas* canvas : canvases) {
        Visit(canvas->gameObject());
    }
    // Needs the complete list: rows are keyed by number alone, so captions on different canvases
    // can share one.
    MeasureCaptionRows();
    // Top is 0 and bottom is area.y, so y grows downwards as in the rectangles.
    _quads.Begin(glm::ortho(0.0f, area.x, area.y, 0.0f, -1.0f, 1.0f), true, area);
    for (const Shown& shown : _shown) {
        Draw(shown);
    }
    return _quads.End();
}

// Lists a parent before its children, so children are drawn over it. An inactive object hides its
// whole subtree, whereas a disabled image or text hides only itself and the children are still
// visited. The list keeps plain pointers into the scene, good only while those components exist.
void UiRenderer::Visit(GameObject& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const UiImage* image = object.GetComponent<UiImage>();
    const UiText* text = object.GetComponent<UiText>();
    const bool drawsImage = image != nullptr && image->enabled();
    const bool drawsText = text != nullptr && text->enabled();
    if (drawsImage || drawsText) {
        _shown.push_back(
            {drawsImage ? image : nullptr, drawsText ? text : nullptr, RectOf(object) * _scale});
    }
    for (Transform* child : object.transform().children()) {
        Visit(child->gameObject());
    }
}

void UiRenderer::Draw(const Shown& shown) {
    if (shown.image != nullptr) {
        DrawImage(*shown.image, shown.rect);
        const UiButton* focused = UiKeyFocus::Focused();
        // Without the null test every image that has no button would match when nothing is
        // focused. The ring goes over the image but under the object's own text, and appears even
        // if the image is fully transparent.
        if (focused != nullptr && shown.image->gameObject().GetComponent<UiButton>() == focused) {
            DrawFocusRing(shown.rect);
        }
    }
    if (shown.text != nullptr) {
        DrawText(*shown.text, shown.rect);
    }
}

void UiRenderer::DrawFocusRing(const glm::vec4& rect) {
    const glm::vec4 kRing(1.0f, 0.85f, 0.2f, 1.0f);
    const float t = 5.0f * _scale;
    // The strips lie outside the rectangle. Top and bottom are longer by one thickness at each end
    // to cover the corners, and the sides fit between them, so no two overlap. At scale 2 the
    // thickness is 10 pixels, and a rectangle 100 wide gets strips 120 wide.
    const glm::vec4 sides[] = {{rect.x - t, rect.y - t, rect.z + 2 * t, t},
                               {rect.x - t, rect.y + rect.w, rect.z + 2 * t, t},
                               {rect.x - t, rect.y, t, rect.w},
                               {rect.x + rect.z, rect.y, t, rect.w}};
    for (const glm::vec4& side : sides) {
        _quads.AddRect(_textures.white(), side, {0, 0, 1, 1}, kRing);
    }
}

void UiRenderer::DrawImage(const UiImage& image, const glm::vec4& rect) {
    if (image.color.a <= 0.0f) {
        return;
    }
    // The fill becomes an x position where the quads are clipped: 0.25 of a box 200 wide starting
    // at x 40 gives 90. Captions return before using it, so they ignore fillAmount.
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (image.sprite.empty()) {
        _quads.AddRect(_textures.white(), rect, {0, 0, 1, 1}, image.color, rect.x + rect.z * fill);
        return;
    }
    if (image.sprite.starts_with(AssetRegistry::kTextPrefix)) {
        DrawCaption(image, rect);
        return;
    }
    // Asked for without `minified`, so no mipmaps are made; the border and aspect found here
    // decide how it is drawn.
    const GpuTexture& texture = _textures.Sprite(image.sprite);
    const glm::vec4 box = image.preserveAspect ? Fit(rect, Aspect(texture)) : rect;
    const float clip = box.x + box.z * fill;
    if (texture.border > 0) {
        // No middle is passed when the centre is not filled. A plain white middle uses the white
        // texture, which needs no sampling.
        const GpuTexture* middle = !image.fillCenter     ? nullptr
                                   : texture.whiteMiddle ? &_textures.white()
                                                         : &texture;
        _quads.AddNineSlice(texture, box, static_cast<float>(texture.border) * _scale, image.color,
                            clip, middle);
    } else {
        // The size asked for is the full box, not the filled part, so a bar whose fill changes
        // keeps using one copy.
        _quads.AddRect(_textures.SpriteAt(image.sprite, {box.z, box.w}), box, {0, 0, 1, 1},
                       image.color, clip);
    }
}

void UiRenderer::DrawText(const UiText& text, const glm::vec4& rect) {
    if (text.text.empty() || text.color.a <= 0.0f) {
        return;
    }
    // ShownSize is given the rectangle in working units, hence the division by the scale; its
    // result is turned back into pixels below.
    const float size =
        _textures.font().ShownSize(text, glm::vec2(rect.z, rect.w) / _scale, TextScale::Get());
    DrawGlyphs(text.text, size * _scale, rect, text.alignment, text.wrap, text.color);
}

void UiRenderer::DrawGlyphs(std::string_view utf8, float pixelSize, const glm::vec4& rect,
                            TextAlign align, bool wrap, const glm::vec4& color) {
    // New glyphs count as making something: past the deadline the text is skipped and reported as
    // left unmade, to be tried again in a later turn.
    if (!_textures.font().Holds(pixelSize, utf8)) {
        if (_textures.PastMaking()) {
            _textures.LeaveUnmade();
            return;
        }
        _textures.NoteMade();
    }
    const Font::Drawn drawn =
        _textures.font().ArrangePixels(utf8, pixelSize, {rect.z, rect.w}, align, wrap);
    if (drawn.glyphs == nullptr) {
        return;
    }
    // Fetched after arranging, since new characters can make the set grow and its atlas be
    // replaced.
    const GpuTexture& atlas = _textures.Glyphs(*drawn.glyphs);
    // From a whole pixel, so each glyph's texels land on the screen's pixels.
    const glm::vec2 origin = glm::round(glm::vec2(rect.x, rect.y));
    for (const Font::Quad& q : drawn.quads) {
        _quads.AddRect(atlas, {origin.x + q.rect.x, origin.y + q.rect.y, q.rect.z, q.rect.w}, q.uv,
                       color);
    }
}

// Works in pixels throughout, and serves both the row measuring and the drawing, so the two agree.
float UiRenderer::CaptionSize(const UiImage& image, const glm::vec4& rect) const {
    const std::string_view text =
        std::string_view(image.sprite).substr(std::string_view(AssetRegistry::kTextPrefix).size());
    const glm::vec4 band = image.CaptionBand(rect, _scale, TextScale::Get());
    return _textures.font().CaptionSize(text, {band.z, band.w});
}

void UiRenderer::MeasureCaptionRows() {
    _rowSizes.clear();
    for (const Shown& shown : _shown) {
        const UiImage* image = shown.image;
        // Row 0 means no row. Transparent captions are left out, so an unseen one cannot shrink
        // its neighbours.
        if (image == nullptr || image->captionRow == 0 || image->color.a <= 0.0f ||
            !image->sprite.starts_with(AssetRegistry::kTextPrefix)) {
            continue;
        }
        const float size = CaptionSize(*image, shown.rect);
        // The first caption of a row sets the size and later ones can only lower it: 30, 24 and 28
        // end at 24.
        const auto [it, added] = _rowSizes.try_emplace(image->captionRow, size);
        it->second = std::min(it->second, size);
    }
}

void UiRenderer::DrawCaption(const UiImage& image, const glm::vec4& rect) {
    // Drawn as text of the size the caption's picture would have in the rectangle, no larger
    // than the rest of its row.
    const std::string_view text =
        std::string_view(image.sprite).substr(std::string_view(AssetRegistry::kTextPrefix).size());
    float size = CaptionSize(image, rect);
    // Row 0 is never stored, so such a caption keeps its own size.
    if (const auto row = _rowSizes.find(image.captionRow); row != _rowSizes.end()) {
        size = std::min(size, row->second);
    }
    DrawGlyphs(text, size, image.CaptionBand(rect, _scale, TextScale::Get()),
               TextAlign::MiddleCenter, false, image.color);
}

// Sorts its own copy of the draws, leaving Gui's list as it was; draws of equal depth keep their
// order. Rectangles are used as they are, without the interface scale.
QuadBatch::QuadList UiRenderer::CollectGui(const glm::vec2& area) {
    std::vector<Gui::Draw> draws = Gui::draws();
    if (draws.empty()) {
        return {};
    }
    // Lower depth lies on top, so the deepest is drawn first.
    std::stable_sort(draws.begin(), draws.end(),
                     [](const Gui::Draw& a, const Gui::Draw& b) { return a.depth > b.depth; });
    _quads.Begin(glm::ortho(0.0f, area.x, area.y, 0.0f, -1.0f, 1.0f), true, area);
    for (const Gui::Draw& d : draws) {
        const GpuTexture& texture = _textures.Sprite(d.texture->name);
        // The texture's stated size wins when both sides are positive; otherwise the uploaded
        // picture's proportions are used.
        const float aspect = d.texture->width > 0 && d.texture->height > 0
                                 ? static_cast<float>(d.texture->width) / d.texture->height
                                 : Aspect(texture);
        glm::vec4 rect = d.rect;
        glm::vec4 uv(0, 0, 1, 1);
        if (d.mode == ScaleMode::ScaleToFit) {
            rect = Fit(d.rect, aspect);
        } else if (d.mode == ScaleMode::ScaleAndCrop && d.rect.w > 0.0f) {
            // Fill the rectangle and cut the picture's overhang evenly on both sides.
            const float rectAspect = d.rect.z / d.rect.w;
            // A square picture in a 200 by 100 rectangle keeps half its height, v from 0.25 to
            // 0.75.
            if (rectAspect > aspect) {
                const float keep = aspect / rectAspect;
                uv = {0, (1 - keep) * 0.5f, 1, (1 + keep) * 0.5f};
            } else {
                const float keep = rectAspect / aspect;
                uv = {(1 - keep) * 0.5f, 0, (1 + keep) * 0.5f, 1};
            }
        }
        // The whole picture's size on the screen, of which the crop shows a part.
        const glm::vec2 whole = glm::vec2(rect.z, rect.w) / glm::vec2(uv.z - uv.x, uv.w - uv.y);
        // Sized by the whole picture: in that example the copy is chosen for 200 by 200, not 200
        // by 100, which would lose detail in the visible part.
        _quads.AddRect(_textures.SpriteAt(d.texture->name, whole), rect, uv, d.color);
    }
    return _quads.End();
}

}  // namespace engine
