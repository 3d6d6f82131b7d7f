/*
 * Gathers a frame into plain data, reduces it to signatures and then draws it or lets the frame
 * cache show a kept copy. Rendering, preparing and measuring share one collecting step, so they
 * see a scene the same way. Drawing has two stages that must keep their order: the clear and the
 * world, then the interface blended over them. Whatever affects the pixels has to reach the
 * signatures too, or a changed frame could pass for an unchanged one.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/FrameSignature.h"

namespace engine {
namespace {

// The boxes are left out because they are worked out from the vertices, which are added.
void AddQuads(FrameSignature& signature, const QuadBatch::QuadList& list) {
    signature.Add(list.matrix);
    signature.Add(list.runs.size());
    for (const QuadBatch::Run& run : list.runs) {
        // The texture's name and its content serial: names come back once deleted.
        signature.Add(run.texture);
        signature.Add(run.serial);
        signature.Add(run.plain);
        signature.Add(run.opaque);
        signature.Add(run.exact);
        signature.Add(run.vertices);
    }
}

void AddWorld(FrameSignature& signature, const WorldRenderer::Frame& world) {
    const CameraView& view = world.view;
    for (const glm::vec3& v : {view.eye, view.right, view.up}) {
        signature.Add(v);
    }
    signature.Add(view.viewProjection);
    signature.Add(view.background);
    signature.Add(world.clear);
    AddQuads(signature, world.sky);
    signature.Add(world.floor);
    signature.Add(world.batches.size());
    for (const auto& [mesh, batch] : world.batches) {
        signature.Add(mesh);
        signature.Add(batch.opaque);
        signature.Add(batch.mirrored);
        signature.Add(batch.clear);
        signature.Add(batch.marks);
        signature.Add(batch.cut);
    }
    signature.Add(world.casters);
    AddQuads(signature, world.sprites);
}

// Everything that decides the pixels under the interface: the size, the clear and the world.
void AddUnder(FrameSignature& signature, const Renderer::Frame& frame) {
    signature.Add(frame.size);
    signature.Add(frame.clear);
    signature.Add(frame.world.has_value());
    if (frame.world) {
        AddWorld(signature, *frame.world);
    }
}

}  // namespace

bool Renderer::Init(bool windowKeepsItsFrame) {
    _textures.Init();
    _cache.Init(windowKeepsItsFrame);
    return _quads.Init() && _world.Init();
}

long Renderer::Made() const {
    return _textures.uploads() + _world.uploads() + GlProgram::builds();
}

void Renderer::Render(Scene* scene, const glm::ivec2& framebuffer) {
    const long made = Made();
    // The address alone cannot identify a scene, since a new one may be allocated where a deleted
    // one lay; the expired lifetime tells them apart.
    if (scene != nullptr && (scene != _warmed || _warmedLifetime.expired())) {
        _textures.DropSources();
        _world.Warm(*scene, _textures);
        _quads.Warm();
        _cache.Warm();
        _warmed = scene;
        _warmedLifetime = scene->lifetime();
    }
    const Frame frame = Collect(scene, framebuffer);
    RenderStats cost;
    bool reused = false;
    if (_path == RenderPath::Shortcuts) {
        // A change in the interface alone alters the first signature and leaves the second as it
        // was.
        reused = _cache.Present(
            Signatures(frame), frame.size, [&](bool whole) { DrawUnder(frame, cost, whole); },
            [&] { DrawOver(frame, cost); }, cost);
    } else {
        Draw(frame, cost);
    }
    // `cost` starts from zero each frame, so these two totals are carried over: after 10 drawn and
    // 3 reused, a reused frame gives 10 and 4.
    cost.framesDrawn = _stats.framesDrawn + (reused ? 0 : 1);
    cost.framesReused = _stats.framesReused + (reused ? 1 : 0);
    cost.uploads = Made() - made;
    _stats = cost;
    // Textures replaced while collecting live until the frame that may sample them is drawn.
    _textures.EndFrame();
}

bool Renderer::Prepare(Scene* scene, const glm::ivec2& framebuffer,
                       std::chrono::steady_clock::time_point deadline) {
    // The frame collected here is dropped; only the textures made on the way matter. The deadline
    // is lifted again afterwards so that it does not bind the next Render.
    _textures.MakeUntil(deadline);
    Collect(scene, framebuffer);
    _textures.MakeUntil(std::nullopt);
    _textures.EndFrame();
    return !_textures.TakeLeftUnmade();
}

Renderer::Frame Renderer::Collect(Scene* scene, const glm::ivec2& framebuffer) {
    Frame frame;
    // A zero height would divide by zero in the aspect below; 1280 by 0 becomes 1280 by 1.
    frame.size = glm::max(framebuffer, glm::ivec2(1));
    Camera* camera = scene != nullptr ? WorldRenderer::ActiveCamera(*scene) : nullptr;
    const glm::vec4 sky = camera != nullptr ? camera->background : Camera().background;
    frame.clear = glm::vec4(glm::vec3(sky), 1.0f);
    if (camera != nullptr) {
        const float aspect = static_cast<float>(frame.size.x) / static_cast<float>(frame.size.y);
        frame.world = _world.Collect(*scene, CameraView::Of(*camera, aspect), _quads, _textures);
        frame.clear = frame.world->clear;
    }
    const glm::vec2 area(frame.size);
    if (scene != nullptr) {
        frame.canvases = _ui.Collect(*scene, area);
    }
    frame.gui = _ui.CollectGui(area);
    return frame;
}

CoverageProbe::Shares Renderer::MeasureCoverage(Scene* scene, const glm::ivec2& framebuffer) {
    const Frame frame = Collect(scene, framebuffer);
    RenderStats ignored;
    // Draws directly, past the cache, and leaves `_stats` as the last Render set it.
    const auto shares = _coverage.Measure(frame.size, [&] { Draw(frame, ignored); });
    _textures.EndFrame();
    return shares;
}

std::uint64_t Renderer::Signature(const Frame& frame) {
    return Signatures(frame).whole;
}

FrameCache::Signatures Renderer::Signatures(const Frame& frame) {
    // One pass: what lies under the interface first, then the interface.
    FrameSignature signature;
    AddUnder(signature, frame);
    // Read midway, before the interface is mixed in, so this value depends on the world, size and
    // clear alone.
    const std::uint64_t under = signature.value();
    AddQuads(signature, frame.canvases);
    AddQuads(signature, frame.gui);
    return {signature.value(), under};
}

void Renderer::Draw(const Frame& frame, RenderStats& stats) {
    DrawUnder(frame, stats, false);
    DrawOver(frame, stats);
}

void Renderer::DrawUnder(const Frame& frame, RenderStats& stats, bool whole) {
    // Both the scissor test and the depth mask limit what glClear touches, so they are reset
    // before it.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, frame.size.x, frame.size.y);
    glClearColor(frame.clear.r, frame.clear.g, frame.clear.b, frame.clear.a);
    glClearDepthf(1.0f);
    glClearStencil(0);
    glDepthMask(GL_TRUE);
    // Stencil goes too although nothing uses it: a depth clear that must keep the stencil
    // bits is a slow masked pass on software rasterisers.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (frame.world) {
        // The marks go after the clear, which would wipe them, and before the world they hold
        // back. Pixels under them lack the world until DrawOver fills them; `whole` asks for a
        // picture without such gaps.
        if (!whole) {
            _quads.DrawOccluders(frame.canvases, stats);
            _quads.DrawOccluders(frame.gui, stats);
        }
        _world.Draw(*frame.world, _quads, stats);
    }
}

void Renderer::DrawOver(const Frame& frame, RenderStats& stats) {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, frame.size.x, frame.size.y);
    // Occluders leave depth 0 behind, against which the interface's own quads would fail the test.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque target stays opaque: a half-transparent quad over
    // alpha 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Each list is trimmed only against itself, on a copy, so the collected frame stays unchanged.
    _quads.Draw(QuadBatch::WithoutHidden(frame.canvases), stats);
    _quads.Draw(QuadBatch::WithoutHidden(frame.gui), stats);
}

}  // namespace engine
