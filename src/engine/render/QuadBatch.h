// Textured, tinted quads collected and drawn together while the texture stays the same:
// the interface, captions, immediate drawings and the pictures standing in the 3D world.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlProgram.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TextureCache.h"

namespace engine {

class QuadBatch {
public:
    QuadBatch() = default;
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    bool Init();
    // Starts a run of quads drawn through `matrix` (positions to clip space), with blending on.
    void Begin(const glm::mat4& matrix, RenderStats& stats);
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
    void End();

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    static constexpr std::size_t kMaxQuads = 4096;

    void Flush();

    GlProgram _program;
    GlProgram _plainProgram;
    glm::mat4 _matrix{1.0f};
    bool _plain = false;
    bool _opaque = true;  // every quad since the last flush covers what lies below
    unsigned _vao = 0;
    unsigned _vbo = 0;
    unsigned _ibo = 0;
    unsigned _texture = 0;
    RenderStats* _stats = nullptr;
    std::vector<Vertex> _vertices;
};

}  // namespace engine
