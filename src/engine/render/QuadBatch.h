// Textured, tinted quads collected into runs of one texture, one draw call a run: the interface,
// captions, immediate drawings and the pictures standing in the 3D world. Flat interface quads
// may join an earlier run of their texture when nothing drawn since overlaps them, which keeps
// the picture the same and saves the draw calls software rasterisers pay dearly for; of flat
// quads, the parts a later opaque quad covers can be left out, as they would not show. Quads are
// collected into a plain list first and drawn from it after, so a frame can be compared with
// the last before anything is drawn. A run whose every quad shows its texels one for one on the
// screen's pixels is sampled without filtering, which gives the same pixels for less work.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlProgram.h"
#include "engine/render/RenderPath.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TextureCache.h"

namespace engine {

class QuadBatch {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    struct Run {
        unsigned texture = 0;
        long serial = 0;  // the texture's content serial when the run was collected
        bool plain = false;
        bool opaque = true;  // every quad of it covers what lies below
        bool exact = true;   // every quad of it is drawn texel for pixel: sampled nearest
        std::vector<Vertex> vertices;
        std::vector<glm::vec4> boxes;  // min x, min y, max x, max y of each quad, when regrouping
    };
    // Everything one Begin..End collected: the runs in drawing order and their matrix.
    struct QuadList {
        glm::mat4 matrix{1.0f};
        std::vector<Run> runs;
    };

    // Along the plain path every run is blended, sampled with filtering and kept in order.
    explicit QuadBatch(RenderPath path = RenderPath::Shortcuts) : _path(path) {}
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    bool Init();
    // Compiles the shaders now, not on the first frame that draws with them.
    void Warm();
    // Starts collecting quads drawn through `matrix` (positions to clip space). `regroup`: the
    // quads are flat (z = 0) so those that do not overlap may be drawn in any order; else they
    // are drawn exactly in the order added. `framebuffer`: the size in pixels they are drawn
    // into, by which quads drawn texel for pixel are known; zero when unknown (none is then).
    // Collecting makes no GL call.
    void Begin(const glm::mat4& matrix, bool regroup = false, glm::vec2 framebuffer = {});
    // A quad by its corners (top-left, top-right, bottom-right, bottom-left) and its
    // texture corners u0, v0, u1, v1.
    void Add(const GpuTexture& texture, const glm::vec3 (&corners)[4], const glm::vec4& uv,
             const glm::vec4& color);
    // A flat rectangle x, y, width, height; parts right of `clipRight` are cut off.
    void AddRect(const GpuTexture& texture, const glm::vec4& rect, const glm::vec4& uv,
                 const glm::vec4& color, float clipRight = 1e9f);
    // A rectangle that keeps the texture's corners unstretched (`corner` pixels on screen).
    // The middle goes last, drawn with `middle`: the texture itself, the plain white one when
    // the texture's middle is white anyway, or nothing for a frame around what covers it.
    void AddNineSlice(const GpuTexture& texture, const glm::vec4& rect, float corner,
                      const glm::vec4& color, float clipRight, const GpuTexture* middle);
    // The quads collected since Begin.
    QuadList End();
    // `list` without the parts of its flat quads (collected to be regrouped) that a large opaque
    // quad drawn after them covers: they could not show. Made for drawing, after the frame
    // was compared with the last, so a frame shown from its copy pays nothing for it.
    static QuadList WithoutHidden(const QuadList& list);
    // Draws `list` with blending on (opaque runs without it), one draw call a run.
    void Draw(const QuadList& list, RenderStats& stats);
    // Marks where `list`'s opaque runs will cover the picture at the nearest depth, colour
    // untouched, so that the depth-tested world drawn first is not shaded under them. Nothing
    // along the plain path.
    void DrawOccluders(const QuadList& list, RenderStats& stats);

    // Whether a quad with corners `pixels` (framebuffer pixels, in the order Add takes) and
    // texture corners `uv` shows each texel of a `texels`-sized texture on exactly one pixel:
    // axis-aligned, on whole pixels and as many pixels as texels across and down. Float error
    // below a thousandth of a pixel counts as whole.
    static bool TexelForPixel(const glm::vec2 (&pixels)[4], const glm::vec4& uv, glm::vec2 texels);

private:
    static constexpr std::size_t kMaxQuads = 4096;

    // The run a quad of `texture` covering `box` may join, or null for a new one.
    Run* JoinableRun(const GpuTexture& texture, const glm::vec4& box, bool opaque);
    void DrawRun(const Run& run, const glm::mat4& matrix, RenderStats& stats);
    // Binds the quads' vertex array with `run`'s vertices in it.
    void Bind(const Run& run);
    // Whether the quad with `corners` is drawn texel for pixel from `texture`.
    bool Exact(const GpuTexture& texture, const glm::vec3 (&corners)[4], const glm::vec4& uv) const;

    GlProgram _program;
    GlProgram _plainProgram;
    unsigned _vao = 0;
    unsigned _vbo = 0;
    unsigned _ibo = 0;
    unsigned _nearest = 0;  // sampler object for exact runs
    RenderPath _path;
    bool _regroup = false;
    glm::vec2 _framebuffer{0.0f};
    QuadList _list;  // being collected
};

}  // namespace engine
