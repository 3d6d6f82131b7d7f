// Keeps a copy of a frame drawn twice alike and presents it again, by one full-screen copy and
// no other draw, as long as the frames stay the same: a paused screen stops redrawing its world
// and panels every frame. While only the interface changes over a world drawn twice alike (a
// panel opening over the paused world), the world is kept instead and the interface drawn over
// its copy. A frame whose world differs from the last one is drawn straight to the window, with
// no offscreen pass and no copy.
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

    // Defines the copy's shaders (compiled on the first copy). A window that `keepsItsFrame`
    // (a browser canvas shows its last frame until it is drawn to again) is left alone while
    // the frames stay the same: no copy is kept or drawn.
    void Init(bool keepsItsFrame = false);
    // Compiles the copy's shaders now, not on the first frame shown from the copy, when the
    // framebuffer bound now (the window's) needs them: a multisampled one takes a drawn copy.
    void Warm();
    // The fingerprints of a frame: of the whole, and of what lies under its interface.
    struct Signatures {
        std::uint64_t whole = 0;
        std::uint64_t under = 0;
    };

    // Shows in the framebuffer bound now (the window's) the frame of `size` pixels that
    // `signatures` names: drawn straight there when it differs from the last frame shown; when
    // it is the second alike, drawn there too and copied into the kept copy (a multisampled
    // window's is drawn offscreen, kept and copied to it); copied alone after that. When only
    // the interface differs, what lies under it is kept the same way, on its second frame alike,
    // and the interface drawn over its copy. The copies' draw calls go to `stats`. True when the
    // frame was shown without drawing it.
    // `under` draws the frame up to the interface (clearing it), `over` the interface over it;
    // `signatures` names the whole frame and what `under` draws. `under(true)` draws it in full,
    // also where this frame's interface covers it, for a copy other interfaces are drawn over.
    bool Present(Signatures signatures, glm::ivec2 size, const std::function<void(bool)>& under,
                 const std::function<void()>& over, RenderStats& stats);
    // Drops the kept copy and its memory; the next frame is drawn anew.
    void Release();
    // Whether a copy (a whole frame's memory) is held. It is let go once this many frames in
    // a row differed from the one before: the screen is moving and may not settle again.
    bool keeps() const { return _keptColor != 0; }
    static constexpr int kMovingFramesKept = 120;

private:
    // The offscreen framebuffers for frames of `size` drawn with `samples` samples a pixel (as
    // the window has them), made when missing; false when this context cannot draw into them.
    bool Target(glm::ivec2 size, int samples);
    // The kept frame's texture and framebuffer, in the window's byte order when `windowOrder`;
    // false when that cannot be drawn into.
    bool MakeKept(bool windowOrder);
    // The framebuffer a multisampled frame is drawn into before it is kept; false when this
    // context cannot draw into it.
    bool Multisampled();
    // Draws the frame through `draw` and keeps it, then binds `window` again; true when it was
    // drawn straight into the window (one sample a pixel), so it shows there already.
    bool Keep(const std::function<void()>& draw, unsigned window);
    // Draws through `draw` into the kept copy and shows it in the framebuffer bound now (the
    // window's); false, with nothing drawn, when no copy can be kept here.
    bool KeepAndShow(glm::ivec2 size, const std::function<void()>& draw, RenderStats& stats);
    // A frame like the last but for the interface: drawn over the kept copy of what lies
    // under it, which is made when it is missing. False when no copy can be kept.
    bool ShowOverKept(glm::ivec2 size, const std::function<void(bool)>& under,
                      const std::function<void()>& over, RenderStats& stats);
    // Copies the kept frame into `window`, which is bound; false when the copy's shaders cannot
    // be built. Its draw calls go to `stats`.
    bool CopyTo(unsigned window, RenderStats& stats);

    GlProgram _copy;
    unsigned _framebuffer = 0;  // a multisampled window's frames are drawn into it
    unsigned _drawColor = 0;    // a renderbuffer with the window's samples
    unsigned _depth = 0;
    unsigned _kept = 0;       // the framebuffer of `_keptColor`
    unsigned _keptColor = 0;  // the frame, one sample a pixel
    glm::ivec2 _size{0};
    int _samples = 0;
    unsigned _window = 0;             // the framebuffer the kept copy is shown in
    std::optional<Signatures> _last;  // the signatures of the last frame shown
    int _moving = 0;                  // frames in a row that differed from the one before
    bool _holds = false;              // `_keptColor` holds the frame `_last` names
    bool _holdsUnder = false;         // `_keptColor` holds what lies under its interface
    bool _unavailable = false;        // no copy can be kept here: every frame is drawn
    bool _windowKeeps = false;        // the window shows its last frame until drawn to
};

}  // namespace engine
