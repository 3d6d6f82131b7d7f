// Measures which kind of draw shows last on each pixel of a frame: the frame is drawn offscreen
// with each kind tagging the stencil, then the tags are counted. What the benchmark's pixel floor
// is drawn from; never part of a frame the player sees.
#pragma once

#include <array>
#include <functional>

#include <glm/glm.hpp>

#include "engine/render/DrawKind.h"
#include "engine/render/GlProgram.h"

namespace engine {

class CoverageProbe {
public:
    using Shares = std::array<double, kDrawKinds>;

    CoverageProbe() = default;
    CoverageProbe(const CoverageProbe&) = delete;
    CoverageProbe& operator=(const CoverageProbe&) = delete;
    ~CoverageProbe();

    // The share of a `size` picture drawn by `draw` that each kind shows, by DrawKind; all
    // zero when this context cannot draw offscreen. The framebuffer bound before is bound again.
    Shares Measure(glm::ivec2 size, const std::function<void()>& draw);

private:
    // The offscreen colour and depth-stencil buffers of `size`, made when missing.
    bool Target(glm::ivec2 size);
    // Counts the stencil tags of the picture drawn, by turning each into a colour and reading
    // the colours back.
    Shares Count();

    GlProgram _tag;
    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _depthStencil = 0;
    unsigned _vao = 0;
    glm::ivec2 _size{0};
};

}  // namespace engine
