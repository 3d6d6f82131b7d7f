#include "engine/render/FrameCache.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// One triangle over the whole screen, from the vertex number alone.
const char* kCopyVertex = R"(#version 300 es
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

// Texel for pixel with no filtering, so the copy equals what was drawn.
const char* kCopyFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2D uFrame;
out vec4 outColor;
void main() {
    outColor = texelFetch(uFrame, ivec2(gl_FragCoord.xy), 0);
}
)";

}  // namespace

FrameCache::~FrameCache() {
    Release();
}

void FrameCache::Init() {
    _copy.Define(kCopyVertex, kCopyFragment, "frame copy");
}

bool FrameCache::Present(std::uint64_t signature, glm::ivec2 size,
                         const std::function<void()>& draw, RenderStats& stats) {
    const bool same = _last == signature;
    _last = signature;
    if (!same || _unavailable) {
        _holds = false;
        if (_framebuffer != 0 && size != _size) {
            Release();
        }
        draw();
        return false;
    }
    GLint window = 0;
    GLint samples = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    glGetIntegerv(GL_SAMPLES, &samples);
    const auto target = static_cast<unsigned>(window);
    if (_holds && samples == _samples && CopyTo(target, samples, stats)) {
        return true;
    }
    if (Target(size, samples)) {
        Keep(draw, target);
        if (CopyTo(target, samples, stats)) {
            return false;
        }
    }
    // No copy can be kept or shown here: this frame and the ones after are drawn in full.
    Release();
    _unavailable = true;
    draw();
    return false;
}

void FrameCache::Release() {
    glDeleteFramebuffers(1, &_framebuffer);
    if (_kept != _framebuffer) {
        glDeleteFramebuffers(1, &_kept);
    }
    glDeleteRenderbuffers(1, &_samplesColor);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteTextures(1, &_color);
    _framebuffer = _samplesColor = _depth = _color = _kept = 0;
    _size = glm::ivec2(0);
    _samples = 0;
    _holds = false;
}

bool FrameCache::Target(glm::ivec2 size, int samples) {
    if (_framebuffer != 0 && size == _size && samples == _samples) {
        return true;
    }
    Release();
    _size = size;
    _samples = samples;
    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &_kept);
    glBindFramebuffer(GL_FRAMEBUFFER, _kept);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    _framebuffer = _kept;
    if (samples > 0) {
        // Drawn with the window's samples, so edges come out as smooth as drawn straight there.
        glGenRenderbuffers(1, &_samplesColor);
        glBindRenderbuffer(GL_RENDERBUFFER, _samplesColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  _samplesColor);
    }
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    // Depth and stencil together, as the window has them, so the frame clears the same way.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Warning("cannot draw into an offscreen frame; every frame is drawn in full");
    }
    return complete;
}

void FrameCache::Keep(const std::function<void()>& draw, unsigned window) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    draw();
    if (_kept != _framebuffer) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _kept);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    _holds = true;
}

bool FrameCache::CopyTo(unsigned window, int samples, RenderStats& stats) {
    if (samples == 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _kept);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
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
    glBindTexture(GL_TEXTURE_2D, _color);
    _copy.Set("uFrame", 0);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.Add(1, 1);
    return true;
}

}  // namespace engine
