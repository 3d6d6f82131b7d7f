// Keeps a copy of a frame drawn twice alike and presents it again, by one full-screen copy and
// no other draw, as long as the frames stay the same: a paused screen stops redrawing its world
// and panels every frame (a blit costs a quarter less than a drawn copy on software
// rasterisers). A frame that differs from the last one is drawn straight to the
// window, with no offscreen pass and no copy.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/GlProgram.h"
#include "engine/render/RenderStats.h"

namespace engine {

class FrameCache {
public:
    FrameCache() = default;
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;
    ~FrameCache();

    // Defines the copy's shaders (compiled on the first copy).
    void Init();
    // Shows in the framebuffer bound now (the window's) the frame of `size` pixels that `signature`
    // names: drawn by `draw` straight there when it differs from the last frame shown; drawn into
    // the kept copy and copied from it when it is the second alike; copied alone after that. The
    // copy's draw calls go to `stats`. True when the frame was shown without drawing it.
    bool Present(std::uint64_t signature, glm::ivec2 size, const std::function<void()>& draw,
                 RenderStats& stats);
    // Drops the kept copy and its memory; the next frame is drawn anew.
    void Release();

private:
    // The offscreen framebuffers for frames of `size` drawn with `samples` samples a pixel (as
    // the window has them), made when missing; false when this context cannot draw into them.
    bool Target(glm::ivec2 size, int samples);
    // Draws the frame through `draw` into the offscreen framebuffer and keeps it in `_color`.
    void Keep(const std::function<void()>& draw, unsigned window);
    // Copies the kept frame into `window`, which is bound and has `samples` samples a pixel: a
    // blit, or a drawn copy where a blit cannot go (a multisampled window); false when the
    // copy's shaders cannot be built. Its draw calls go to `stats`.
    bool CopyTo(unsigned window, int samples, RenderStats& stats);

    GlProgram _copy;
    unsigned _framebuffer = 0;   // drawn into
    unsigned _samplesColor = 0;  // its colour when multisampled, resolved into `_color` after
    unsigned _depth = 0;
    unsigned _color = 0;  // the kept frame, one sample a pixel
    unsigned _kept = 0;   // the framebuffer of `_color`: `_framebuffer` unless multisampled
    glm::ivec2 _size{0};
    int _samples = 0;
    std::optional<std::uint64_t> _last;  // the signature of the last frame shown
    bool _holds = false;                 // `_color` holds the frame `_last` names
    bool _unavailable = false;           // no copy can be kept here: every frame is drawn
};

}  // namespace engine
