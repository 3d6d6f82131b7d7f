#include "engine/render/QuadBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/render/DrawKind.h"

namespace engine {
namespace {

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
// One colour a quad: taken from a vertex, not blended across the quad for every pixel, which
// software rasterisers pay for.
flat out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    outColor = texture(uTexture, vUv) * vColor;
}
)";

// Plain rectangles (backdrops, bars) skip the texture fetch.
const char* kPlainFragment = R"(#version 300 es
precision mediump float;
flat in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = vColor;
}
)";

// Float error allowed where a quad counts as drawn on whole pixels, in pixels or texels: far
// below what bilinear sampling could show as a different level.
constexpr float kWhole = 1e-3f;

// Rounds to the nearest whole number, so 2.9995 and 3.0005 both pass while 3.002 does not.
bool Whole(float v) {
    return std::abs(v - std::round(v)) <= kWhole;
}

bool Same(float a, float b) {
    return std::abs(a - b) <= kWhole;
}

// An opaque quad at least this large (in pixels) leaves out what lies under it: smaller ones
// would cost more to test against than they save.
constexpr float kCoverArea = 2048.0f;

float Area(const glm::vec4& box) {
    return (box.z - box.x) * (box.w - box.y);
}

// Whether a quad (top-left, top-right, bottom-right, bottom-left) is an upright rectangle
// with its texture laid straight along it, as flat rectangles are added.
bool Upright(const QuadBatch::Vertex* quad) {
    return quad[0].position.x < quad[2].position.x && quad[0].position.y < quad[2].position.y &&
           quad[0].position.y == quad[1].position.y && quad[1].position.x == quad[2].position.x &&
           quad[2].position.y == quad[3].position.y && quad[3].position.x == quad[0].position.x &&
           quad[0].uv.y == quad[1].uv.y && quad[1].uv.x == quad[2].uv.x &&
           quad[2].uv.y == quad[3].uv.y && quad[3].uv.x == quad[0].uv.x;
}

// Whether two boxes (min x, min y, max x, max y) share more than an edge.
bool Overlap(const glm::vec4& a, const glm::vec4& b) {
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

// What of the boxes `parts` lies outside `cover`, as boxes that do not overlap.
std::vector<glm::vec4> Uncovered(const std::vector<glm::vec4>& parts, const glm::vec4& cover) {
    std::vector<glm::vec4> left;
    for (const glm::vec4& p : parts) {
        if (!Overlap(p, cover)) {
            left.push_back(p);
            continue;
        }
        const float top = std::max(p.y, cover.y);
        const float bottom = std::min(p.w, cover.w);
        const glm::vec4 pieces[] = {{p.x, p.y, p.z, top},
                                    {p.x, bottom, p.z, p.w},
                                    {p.x, top, std::max(p.x, cover.x), bottom},
                                    {std::min(p.z, cover.z), top, p.z, bottom}};
        for (const glm::vec4& piece : pieces) {
            if (piece.z > piece.x && piece.w > piece.y) {
                left.push_back(piece);
            }
        }
    }
    return left;
}

// A large opaque quad, the run it lies in and its place in the run.
struct Cover {
    glm::vec4 box;
    std::size_t run;
    std::size_t quad;
};

// What shows of the box of quad `quad` of run `run` under the covers drawn after it; none when
// no cover overlaps it, so it stays as it came.
std::optional<std::vector<glm::vec4>> ShownParts(const glm::vec4& box,
                                                 const std::vector<Cover>& covers, std::size_t run,
                                                 std::size_t quad) {
    std::optional<std::vector<glm::vec4>> parts;
    for (const Cover& c : covers) {
        const bool after = c.run > run || (c.run == run && c.quad > quad);
        if (after && Overlap(box, c.box)) {
            parts = Uncovered(parts.value_or(std::vector<glm::vec4>{box}), c.box);
        }
    }
    return parts;
}

// Adds to `run` the part `box` of the upright `quad`, sampled as it was in the whole.
void AddPart(QuadBatch::Run& run, const QuadBatch::Vertex* quad, const glm::vec4& box) {
    const glm::vec2 p0(quad[0].position), p1(quad[2].position);
    const glm::vec2 t0(quad[0].uv), t1(quad[2].uv);
    const auto uvAt = [&](glm::vec2 at) { return t0 + (at - p0) / (p1 - p0) * (t1 - t0); };
    const float z = quad[0].position.z;
    const glm::vec4 color = quad[0].color;
    const glm::vec2 a(box.x, box.y);
    const glm::vec2 b(box.z, box.w);
    run.vertices.push_back({{a.x, a.y, z}, uvAt({a.x, a.y}), color});
    run.vertices.push_back({{b.x, a.y, z}, uvAt({b.x, a.y}), color});
    run.vertices.push_back({{b.x, b.y, z}, uvAt({b.x, b.y}), color});
    run.vertices.push_back({{a.x, b.y, z}, uvAt({a.x, b.y}), color});
    run.boxes.push_back(box);
}

}  // namespace

QuadBatch::~QuadBatch() {
    glDeleteSamplers(1, &_nearest);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
    glDeleteVertexArrays(1, &_vao);
}

void QuadBatch::Warm() {
    _program.Use();
    _plainProgram.Use();
}

bool QuadBatch::Init() {
    _program.Define(kVertex, kFragment, "quads");
    _plainProgram.Define(kVertex, kPlainFragment, "plain quads");
    std::vector<std::uint16_t> indices;
    // Two triangles a quad, split along the corner 0 to corner 2 diagonal: quad 2 gets 8, 9, 10
    // and 8, 10, 11. Indices are 16 bits wide, so kMaxQuads must not exceed 16384, or the corner
    // numbers wrap.
    for (std::uint16_t q = 0; q < kMaxQuads; ++q) {
        const std::uint16_t b = static_cast<std::uint16_t>(q * 4);
        indices.insert(indices.end(),
                       {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2), b,
                        static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)});
    }
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, kMaxQuads * 4 * sizeof(Vertex), nullptr, GL_DYNAMIC_DRAW);
    glGenBuffers(1, &_ibo);
    // The vertex array records this binding, so it must be made while `_vao` is bound; DrawRun
    // then gets the indices by binding the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    // A bound sampler overrides the texture's own filter and wrap settings, so one texture can be
    // drawn either way without being changed.
    glGenSamplers(1, &_nearest);
    glSamplerParameteri(_nearest, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearest, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearest, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_nearest, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

void QuadBatch::Begin(const glm::mat4& matrix, bool regroup, glm::vec2 framebuffer) {
    _list = {matrix, {}};
    const bool shortcuts = _path == RenderPath::Shortcuts;
    _regroup = regroup && shortcuts;
    _framebuffer = shortcuts ? framebuffer : glm::vec2(0.0f);
}

// Corners run round the quad: 0 to 1 along x, 1 to 2 along y. For a 32-texel-wide texture with u
// from 0 to 0.5, 16 texels are shown, so a quad 16 pixels wide passes and one 17 wide fails.
bool QuadBatch::TexelForPixel(const glm::vec2 (&pixels)[4], const glm::vec4& uv, glm::vec2 texels) {
    const glm::vec2 size(pixels[1].x - pixels[0].x, pixels[3].y - pixels[0].y);
    const bool aligned = Same(pixels[0].y, pixels[1].y) && Same(pixels[1].x, pixels[2].x) &&
                         Same(pixels[2].y, pixels[3].y) && Same(pixels[3].x, pixels[0].x);
    const bool whole = std::all_of(std::begin(pixels), std::end(pixels),
                                   [](glm::vec2 p) { return Whole(p.x) && Whole(p.y); });
    // Texel edges on pixel edges, one texel a pixel (mirrored or not).
    return aligned && whole && std::abs(size.x) >= 1.0f && std::abs(size.y) >= 1.0f &&
           Whole(uv.x * texels.x) && Whole(uv.y * texels.y) &&
           Same(std::abs(size.x), std::abs(uv.z - uv.x) * texels.x) &&
           Same(std::abs(size.y), std::abs(uv.w - uv.y) * texels.y);
}

bool QuadBatch::Exact(const GpuTexture& texture, const glm::vec3 (&corners)[4],
                      const glm::vec4& uv) const {
    if (texture.plain || _framebuffer.x <= 0.0f || _framebuffer.y <= 0.0f) {
        return false;
    }
    glm::vec2 pixels[4];
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 clip = _list.matrix * glm::vec4(corners[i], 1.0f);
        // Only a flat projection keeps a rectangle's texels evenly spread.
        if (std::abs(clip.w - 1.0f) > kWhole) {
            return false;
        }
        // Maps clip -1..1 to 0..framebuffer: x = 0.5 on a picture 800 pixels wide gives (0.25 +
        // 0.5) * 800 = 600.
        pixels[i] = (glm::vec2(clip) * 0.5f + 0.5f) * _framebuffer;
    }
    return TexelForPixel(pixels, uv,
                         {static_cast<float>(texture.width), static_cast<float>(texture.height)});
}

QuadBatch::Run* QuadBatch::JoinableRun(const GpuTexture& texture, const glm::vec4& box,
                                       bool opaque) {
    // Opaque quads keep apart from see-through ones, so they are drawn without blending.
    const auto open = [&](const Run& run) {
        // The size limit keeps a run within the index buffer and the 16-bit indices; a full run is
        // treated like one of another texture.
        return run.texture == texture.id && run.opaque == opaque &&
               run.vertices.size() < kMaxQuads * 4;
    };
    std::vector<Run>& runs = _list.runs;
    // Without regrouping only the last run may grow, so quads are drawn exactly in the order they
    // were added.
    if (!_regroup) {
        return !runs.empty() && open(runs.back()) ? &runs.back() : nullptr;
    }
    const auto overlaps = [&](const glm::vec4& b) {
        // The comparisons are strict, so boxes that merely share an edge do not block a join.
        return box.x < b.z && b.x < box.z && box.y < b.w && b.y < box.w;
    };
    // Back to the latest run of the texture, as long as no run drawn after it overlaps.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        // Tested before the overlap: a quad appended to this run is still drawn after everything
        // in it, so overlapping its own run does no harm. Only the runs passed on the way must be
        // clear, since they will be drawn over the quad.
        if (open(*run)) {
            return &*run;
        }
        if (std::any_of(run->boxes.begin(), run->boxes.end(), overlaps)) {
            return nullptr;
        }
    }
    return nullptr;
}

void QuadBatch::Add(const GpuTexture& texture, const glm::vec3 (&corners)[4], const glm::vec4& uv,
                    const glm::vec4& color) {
    glm::vec4 box(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
    for (const glm::vec3& c : corners) {
        box = {std::min(box.x, c.x), std::min(box.y, c.y), std::max(box.z, c.x),
               std::max(box.w, c.y)};
    }
    const bool opaque =
        (texture.plain || texture.opaque) && color.a >= 1.0f && _path == RenderPath::Shortcuts;
    Run* run = JoinableRun(texture, box, opaque);
    if (run == nullptr) {
        run = &_list.runs.emplace_back();
        run->texture = texture.id;
        run->serial = texture.serial;
        run->plain = texture.plain;
        run->opaque = opaque;
    }
    run->exact = run->exact && Exact(texture, corners, uv);
    run->vertices.push_back({corners[0], {uv.x, uv.y}, color});
    run->vertices.push_back({corners[1], {uv.z, uv.y}, color});
    run->vertices.push_back({corners[2], {uv.z, uv.w}, color});
    run->vertices.push_back({corners[3], {uv.x, uv.w}, color});
    if (_regroup) {
        run->boxes.push_back(box);
    }
}

void QuadBatch::AddRect(const GpuTexture& texture, const glm::vec4& rect, const glm::vec4& uv,
                        const glm::vec4& color, float clipRight) {
    float x1 = rect.x + rect.z;
    float u1 = uv.z;
    // Cuts the texture along with the rectangle, so the picture is cropped and not squeezed. With
    // x = 10, width 40, u from 0 to 1 and a clip at 30, u1 becomes 20 / 40 = 0.5 and x1 becomes
    // 30. A rectangle wholly past the clip adds nothing.
    if (clipRight < x1) {
        if (clipRight <= rect.x || rect.z <= 0.0f) {
            return;
        }
        u1 = uv.x + (uv.z - uv.x) * (clipRight - rect.x) / rect.z;
        x1 = clipRight;
    }
    const float y1 = rect.y + rect.w;
    const glm::vec3 corners[4] = {
        {rect.x, rect.y, 0}, {x1, rect.y, 0}, {x1, y1, 0}, {rect.x, y1, 0}};
    Add(texture, corners, {uv.x, uv.y, u1, uv.w}, color);
}

void QuadBatch::AddNineSlice(const GpuTexture& texture, const glm::vec4& rect, float corner,
                             const glm::vec4& color, float clipRight, const GpuTexture* middle) {
    // With no border there is nothing to slice: `texture` itself is stretched over the whole
    // rectangle, and only when a `middle` was passed.
    if (texture.border <= 0) {
        if (middle != nullptr) {
            AddRect(texture, rect, {0, 0, 1, 1}, color, clipRight);
        }
        return;
    }
    // Capped at half of each side so opposite corners never cross: a corner of 16 in a rectangle
    // 20 high becomes 10, leaving the middle row no height.
    const float c = std::min({corner, rect.z * 0.5f, rect.w * 0.5f});
    const float xs[4] = {rect.x, rect.x + c, rect.x + rect.z - c, rect.x + rect.z};
    const float ys[4] = {rect.y, rect.y + c, rect.y + rect.w - c, rect.y + rect.w};
    // The border as a share of the texture: 8 texels of 32 give 0.25, so the columns are cut at 0,
    // 0.25, 0.75 and 1.
    const float bu = static_cast<float>(texture.border) / static_cast<float>(texture.width);
    const float bv = static_cast<float>(texture.border) / static_cast<float>(texture.height);
    const float us[4] = {0, bu, 1 - bu, 1};
    const float vs[4] = {0, bv, 1 - bv, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // The centre cell is left out here; it is drawn below from `middle`, or stays empty
            // when that is null.
            if (i != 1 || j != 1) {
                AddRect(texture, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                        {us[i], vs[j], us[i + 1], vs[j + 1]}, color, clipRight);
            }
        }
    }
    if (middle != nullptr) {
        // `middle` is sampled over the span worked out from the border of `texture`, not from its
        // own.
        AddRect(*middle, {xs[1], ys[1], xs[2] - xs[1], ys[2] - ys[1]}, {us[1], vs[1], us[2], vs[2]},
                color, clipRight);
    }
}

void QuadBatch::DrawRun(const Run& run, const glm::mat4& matrix, RenderStats& stats) {
    GlProgram& program = run.plain ? _plainProgram : _program;
    if (!program.Use()) {
        return;
    }
    program.Set("uMatrix", matrix);
    if (!run.plain) {
        program.Set("uTexture", 0);
    }
    Bind(run);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, run.texture);
    const auto quads = static_cast<GLsizei>(run.vertices.size() / 4);
    // Quads are drawn blended; opaque ones (flat colour or pictures with no see-through texel)
    // skip it, which saves reading back every pixel they cover.
    if (run.opaque) {
        glDisable(GL_BLEND);
    }
    // Texel for pixel, nearest sampling picks the texel bilinear sampling would, for less work.
    const bool nearest = run.exact && !run.plain;
    MarkDrawKind(run.plain ? (run.opaque ? DrawKind::Flat : DrawKind::FlatBlend)
                           : (run.opaque ? DrawKind::Texture : DrawKind::TextureBlend));
    if (nearest) {
        glBindSampler(0, _nearest);
    }
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
    if (nearest) {
        glBindSampler(0, 0);
    }
    if (run.opaque) {
        glEnable(GL_BLEND);
    }
    glBindVertexArray(0);
    stats.Add(1, quads * 2);
}

void QuadBatch::Bind(const Run& run) {
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // A fresh store each time: rewriting the one an earlier draw still reads would make the
    // driver wait for that draw to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(run.vertices.size() * sizeof(Vertex)),
                 run.vertices.data(), GL_STREAM_DRAW);
}

void QuadBatch::DrawOccluders(const QuadList& list, RenderStats& stats) {
    const bool any =
        std::any_of(list.runs.begin(), list.runs.end(), [](const Run& run) { return run.opaque; });
    if (!any || _path != RenderPath::Shortcuts || !_plainProgram.Use()) {
        return;
    }
    _plainProgram.Set("uMatrix", list.matrix);
    // The nearest depth, and no colour: what is drawn before the quads fails the depth test
    // under them, before it is shaded; the quads themselves are drawn later, over it.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glDepthRangef(0.0f, 0.0f);
    for (const Run& run : list.runs) {
        if (run.opaque) {
            Bind(run);
            const auto quads = static_cast<GLsizei>(run.vertices.size() / 4);
            glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
            stats.Add(1, quads * 2);
        }
    }
    glBindVertexArray(0);
    glDepthRangef(0.0f, 1.0f);
    glDepthFunc(GL_LESS);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Leaves an empty list behind. Runs hold texture ids only, so the textures must still exist when
// the list is drawn.
QuadBatch::QuadList QuadBatch::End() {
    return std::exchange(_list, {});
}

QuadBatch::QuadList QuadBatch::WithoutHidden(const QuadList& list) {
    QuadList shown = list;
    std::vector<Run>& runs = shown.runs;
    std::vector<Cover> covers;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (std::size_t q = 0; runs[r].opaque && q < runs[r].boxes.size(); ++q) {
            if (Area(runs[r].boxes[q]) >= kCoverArea && Upright(&runs[r].vertices[q * 4])) {
                covers.push_back({runs[r].boxes[q], r, q});
            }
        }
    }
    if (covers.empty()) {
        return shown;
    }
    for (std::size_t r = 0; r < runs.size(); ++r) {
        Run& run = runs[r];
        const std::vector<Vertex> vertices = std::move(run.vertices);
        const std::vector<glm::vec4> boxes = std::move(run.boxes);
        run.vertices.clear();
        run.boxes.clear();
        for (std::size_t q = 0; q < boxes.size(); ++q) {
            const Vertex* quad = &vertices[q * 4];
            const std::optional<std::vector<glm::vec4>> parts =
                Upright(quad) ? ShownParts(boxes[q], covers, r, q) : std::nullopt;
            if (!parts) {
                run.vertices.insert(run.vertices.end(), quad, quad + 4);
                run.boxes.push_back(boxes[q]);
            }
            for (const glm::vec4& part : parts.value_or(std::vector<glm::vec4>{})) {
                AddPart(run, quad, part);
            }
        }
    }
    std::erase_if(runs, [](const Run& run) { return run.vertices.empty(); });
    return shown;
}

// Runs go out in list order, which JoinableRun relies on for later quads to cover earlier ones.
void QuadBatch::Draw(const QuadList& list, RenderStats& stats) {
    for (const Run& run : list.runs) {
        DrawRun(run, list.matrix, stats);
    }
}

}  // namespace engine
