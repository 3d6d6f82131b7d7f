#include "engine/render/FrameCache.h"

#include <GLES3/gl3.h>

#include <GLES2/gl2ext.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Texel for pixel with no filtering, so the copy equals what was drawn.
const char* kCopyFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2D uFrame;
out vec4 outColor;
void main() {
    outColor = texelFetch(uFrame, ivec2(gl_FragCoord.xy), 0);
}
)";

// Whether the bound (window's) framebuffer reads back as BGRA and BGRA textures can be made.
bool WindowIsBgra() {
    GLint order = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &order);
    if (order != GL_BGRA_EXT) {
        return false;
    }
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
        if (name != nullptr && std::strcmp(name, "GL_EXT_texture_format_BGRA8888") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

FrameCache::~FrameCache() {
    Release();
}

void FrameCache::Init(bool keepsItsFrame) {
    _windowKeeps = keepsItsFrame;
    _copy.Define(GlProgram::kFullScreenVertex, kCopyFragment, "frame copy");
}

void FrameCache::Warm() {
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    if (samples > 0) {
        _copy.Use();
    }
}

bool FrameCache::Present(Signatures signatures, glm::ivec2 size,
                         const std::function<void(bool)>& under, const std::function<void()>& over,
                         RenderStats& stats) {
    const bool same = _last && _last->whole == signatures.whole;
    const bool sameUnder = _last && _last->under == signatures.under;
    _last = signatures;
    // A copy in use under changing panels counts as a still screen.
    _moving = same || sameUnder ? 0 : _moving + 1;
    const auto draw = [&] {
        under(false);
        over();
    };
    if (_unavailable) {
        draw();
        return false;
    }
    if (!same) {
        _holds = false;
        if (_kept != 0 && (size != _size || _moving >= kMovingFramesKept)) {
            Release();
        }
        // A browser canvas keeps no copies: its frames are shown as drawn.
        if (!sameUnder || _windowKeeps || !ShowOverKept(size, under, over, stats)) {
            _holdsUnder = false;
            draw();
        }
        return false;
    }
    if (_windowKeeps) {
        return true;
    }
    // The window is asked about once a kept copy, not every frame: in a browser such a
    // question waits for the whole queue of drawing before it.
    if (_holds && CopyTo(_window, stats)) {
        return true;
    }
    // Second alike: kept whole, over the copy of what lies under the interface when there is one.
    const bool overKept = _holdsUnder;
    const auto keptDraw = [&] {
        if (!overKept || !CopyTo(_window, stats)) {
            under(false);
        }
        over();
    };
    if (!KeepAndShow(size, keptDraw, stats)) {
        draw();
        return false;
    }
    _holds = true;
    _holdsUnder = false;
    return false;
}

bool FrameCache::ShowOverKept(glm::ivec2 size, const std::function<void(bool)>& under,
                              const std::function<void()>& over, RenderStats& stats) {
    if (_holdsUnder && CopyTo(_window, stats)) {
        over();
        return true;
    }
    // Kept in full, so that it holds under any interface drawn over it.
    if (!KeepAndShow(
            size, [&] { under(true); }, stats)) {
        return false;
    }
    _holdsUnder = true;
    over();
    return true;
}

bool FrameCache::KeepAndShow(glm::ivec2 size, const std::function<void()>& draw,
                             RenderStats& stats) {
    GLint window = 0;
    GLint samples = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    glGetIntegerv(GL_SAMPLES, &samples);
    _window = static_cast<unsigned>(window);
    if (Target(size, samples) && (Keep(draw, _window) || CopyTo(_window, stats))) {
        return true;
    }
    // No copy can be kept or shown here: this frame and the ones after are drawn in full.
    Release();
    _unavailable = true;
    return false;
}

void FrameCache::Release() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteFramebuffers(1, &_kept);
    glDeleteRenderbuffers(1, &_drawColor);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteTextures(1, &_keptColor);
    _framebuffer = _kept = _drawColor = _depth = _keptColor = 0;
    _size = glm::ivec2(0);
    _samples = 0;
    _holds = false;
    _holdsUnder = false;
}

bool FrameCache::Target(glm::ivec2 size, int samples) {
    if (_kept != 0 && size == _size && samples == _samples) {
        return true;
    }
    // A multisampled frame resolves only into its own format; a blitted one is kept in the
    // window's byte order where the window reads back as BGRA.
    const bool windowOrder = samples == 0 && WindowIsBgra();
    Release();
    _size = size;
    _samples = samples;
    bool complete = samples == 0 || Multisampled();
    complete = complete && ((windowOrder && MakeKept(true)) || MakeKept(false));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Warning("cannot draw into an offscreen frame; every frame is drawn in full");
    }
    return complete;
}

bool FrameCache::Multisampled() {
    // Drawn with the window's samples, so edges come out as smooth as drawn straight there;
    // depth and stencil together, as the window has them, so the frame clears the same way.
    glGenRenderbuffers(1, &_drawColor);
    glBindRenderbuffer(GL_RENDERBUFFER, _drawColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, _size.x, _size.y);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH24_STENCIL8, _size.x,
                                     _size.y);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _drawColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool FrameCache::MakeKept(bool windowOrder) {
    glDeleteFramebuffers(1, &_kept);
    glDeleteTextures(1, &_keptColor);
    glGenTextures(1, &_keptColor);
    glBindTexture(GL_TEXTURE_2D, _keptColor);
    if (windowOrder) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, _size.x, _size.y, 0, GL_BGRA_EXT,
                     GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _size.x, _size.y);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &_kept);
    glBindFramebuffer(GL_FRAMEBUFFER, _kept);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _keptColor, 0);
    // A refused BGRA texture leaves an error behind; the plain one needs no such check.
    return (!windowOrder || glGetError() == GL_NO_ERROR) &&
           glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool FrameCache::Keep(const std::function<void()>& draw, unsigned window) {
    // A window of one sample a pixel is drawn straight into and read back from; a multisampled
    // one takes its own framebuffer, resolved by the copy.
    const bool straight = _framebuffer == 0;
    glBindFramebuffer(GL_FRAMEBUFFER, straight ? window : _framebuffer);
    draw();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _kept);
    // A blitted frame is kept upside down and blitted back with a flip: software rasterisers
    // hold the window the other way up from offscreen buffers, so that copy (in the window's
    // byte order) is a plain memory copy, and any other is a shaded pass.
    const int flip = _samples == 0 ? _size.y : 0;
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, flip, _size.x, _size.y - flip, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    return straight;
}

bool FrameCache::CopyTo(unsigned window, RenderStats& stats) {
    if (_samples == 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _kept);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, _size.y, _size.x, 0, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, window);
        return true;
    }
    // Blitting into a multisampled framebuffer (the browser's window) is not allowed: the copy
    // is drawn there instead, texel for pixel, every sample of a pixel alike.
    if (!_copy.Use()) {
        return false;
    }
    glViewport(0, 0, _size.x, _size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _keptColor);
    _copy.Set("uFrame", 0);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.Add(1, 1);
    return true;
}

}  // namespace engine
