// Draws the interface over the world: every canvas in sort order with its images and texts
// depth first, laid out on the screen in working units and scaled to its pixels, then the
// immediate drawings.
#pragma once

#include <glm/glm.hpp>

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

    // `area` is the screen's size in pixels, as Screen holds it.
    void Draw(Scene& scene, const glm::vec2& area, RenderStats& stats);
    void DrawGui(const glm::vec2& area, RenderStats& stats);

private:
    void Visit(GameObject& object);
    void DrawImage(const UiImage& image, const glm::vec4& rect);
    void DrawText(const UiText& text, const glm::vec4& rect);

    QuadBatch& _quads;
    TextureCache& _textures;
    float _scale = 1.0f;  // pixels per working unit
};

}  // namespace engine
