// Draws a frame of the active scene over the whole framebuffer: the world from the first
// active camera, then the interface canvases, then the immediate drawings.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/QuadBatch.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class Scene;

class Renderer {
public:
    // Draws the sprites, models and poses of `assets`, which must outlive the renderer.
    explicit Renderer(const AssetRegistry& assets) : _textures(assets), _world(assets) {}

    // Compiles the shaders and loads the font (needs a current GLES 3 context).
    bool Init();
    // `scene` may be null (the sky colour only).
    void Render(Scene* scene, const glm::ivec2& framebuffer);
    // Draw calls and triangles of the last frame rendered.
    const RenderStats& lastFrame() const { return _stats; }

private:
    TextureCache _textures;
    QuadBatch _quads;
    WorldRenderer _world;
    UiRenderer _ui{_quads, _textures};
    RenderStats _stats;
};

}  // namespace engine
