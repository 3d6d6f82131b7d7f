// Draws a frame of the active scene over the whole framebuffer: the world from the first
// active camera, then the interface canvases, then the immediate drawings. Everything the
// frame draws is collected first; a frame equal to the last one is shown from a kept copy.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/CoverageProbe.h"
#include "engine/render/FrameCache.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderPath.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class Scene;

class Renderer {
public:
    // Everything one frame draws, collected before anything is drawn.
    struct Frame {
        glm::ivec2 size{1};
        glm::vec4 clear{0.0f};                      // the sky or the ground filling it, alpha 1
        std::optional<WorldRenderer::Frame> world;  // when the scene has an active camera
        QuadBatch::QuadList canvases;
        QuadBatch::QuadList gui;
    };

    // Draws the sprites, models and poses of `assets`, which must outlive the renderer. Along
    // the plain path every frame is drawn in full, with none of the shortcuts.
    explicit Renderer(const AssetRegistry& assets, RenderPath path = RenderPath::Shortcuts)
        : _path(path), _textures(assets), _quads(path), _world(assets, path) {}

    // Compiles the shaders and loads the font (needs a current GLES 3 context). A window that
    // keeps its frame until drawn to again (a browser canvas) is not drawn to while the frames
    // stay the same.
    bool Init(bool windowKeepsItsFrame = false);
    // `scene` may be null (the sky colour only). The first frame of a scene first uploads
    // everything it names and compiles the world's shaders, so that later frames make nothing.
    void Render(Scene* scene, const glm::ivec2& framebuffer);
    // Makes what `Render` would need for `scene` as far as time allows until `deadline`, and
    // draws nothing; true when all of it is made. A start spreads its first frame so.
    bool Prepare(Scene* scene, const glm::ivec2& framebuffer,
                 std::chrono::steady_clock::time_point deadline);
    // What `Render` would draw; uploads pictures and models on first use, draws nothing.
    Frame Collect(Scene* scene, const glm::ivec2& framebuffer);
    // A fingerprint of every value in `frame` that decides its pixels.
    static std::uint64_t Signature(const Frame& frame);
    // That fingerprint, and the one of what decides the pixels under `frame`'s interface.
    static FrameCache::Signatures Signatures(const Frame& frame);
    // Draw calls and triangles of the last frame (one shown from the copy counts the copy
    // alone), and the frames drawn and reused so far.
    const RenderStats& lastFrame() const { return _stats; }
    // The share of the picture each kind of draw shows last in the frame `Render` would draw
    // now, drawn offscreen: the coverage the benchmark's pixel floor redraws.
    CoverageProbe::Shares MeasureCoverage(Scene* scene, const glm::ivec2& framebuffer);

private:
    void Draw(const Frame& frame, RenderStats& stats);
    // The frame up to the interface, cleared first, where the interface leaves it to be seen
    // or, `whole`, everywhere; then the interface over it.
    void DrawUnder(const Frame& frame, RenderStats& stats, bool whole);
    void DrawOver(const Frame& frame, RenderStats& stats);
    // Pictures, models and shader programs made so far.
    long Made() const;

    RenderPath _path;
    TextureCache _textures;
    QuadBatch _quads;
    WorldRenderer _world;
    UiRenderer _ui{_quads, _textures};
    FrameCache _cache;
    CoverageProbe _coverage;
    RenderStats _stats;
    // The scene last warmed (compared, never followed), and whether it still exists: a later
    // scene at the same address is warmed too.
    const Scene* _warmed = nullptr;
    std::weak_ptr<const void> _warmedLifetime;
};

}  // namespace engine
