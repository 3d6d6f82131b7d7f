/*
 * Measures what share of the screen each kind of draw ends up covering. Measure runs the caller's
 * draw into an offscreen framebuffer whose stencil buffer collects the tags, then Count turns the
 * tags into colours, reads them back and adds them up. Target must succeed first, as it makes the
 * buffers and the tag program that both rely on; when it fails, the shares stay zero.
 */
#include "engine/render/CoverageProbe.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {
namespace {

// Each pass over the whole screen in a single colour, the tag of the kind it stands for.
const char* kTagFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 outColor;
void main() {
    outColor = uColor;
}
)";

}  // namespace

// Needs the GL context current; a probe that never measured holds only zero names, which GL
// ignores.
CoverageProbe::~CoverageProbe() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_color);
    glDeleteRenderbuffers(1, &_depthStencil);
    glDeleteVertexArrays(1, &_vao);
}

bool CoverageProbe::Target(glm::ivec2 size) {
    if (_framebuffer != 0 && size == _size) {
        return true;
    }
    // The GL names are made once; a new size only gives the same renderbuffers new storage.
    if (_framebuffer == 0) {
        glGenFramebuffers(1, &_framebuffer);
        glGenRenderbuffers(1, &_color);
        glGenRenderbuffers(1, &_depthStencil);
        glGenVertexArrays(1, &_vao);
        _tag.Define(GlProgram::kFullScreenVertex, kTagFragment, "coverage tags");
    }
    _size = size;
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              _depthStencil);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

CoverageProbe::Shares CoverageProbe::Measure(glm::ivec2 size, const std::function<void()>& draw) {
    GLint window = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    Shares shares{};
    if (Target(size)) {
        // Target returns early for an unchanged size without binding anything, so the bind is
        // needed here.
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xff);
        // A pixel keeps the tag of the last draw that wrote it (past the depth test).
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        MarkDrawKind(DrawKind::Clear);
        draw();
        // The stencil test must still be on here, since Count picks pixels by their tags.
        shares = Count();
        glDisable(GL_STENCIL_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    return shares;
}

CoverageProbe::Shares CoverageProbe::Count() {
    Shares shares{};
    if (!_tag.Use()) {
        return shares;
    }
    glViewport(0, 0, _size.x, _size.y);
    // State left over from the draw could drop or blend the flat colours, and the bytes read back
    // would no longer be tags.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glBindVertexArray(_vao);
    // Kind 3 is painted with red 3/255 where the stencil holds 3, and reads back as byte 3.
    for (std::size_t kind = 0; kind < kDrawKinds; ++kind) {
        glStencilFunc(GL_EQUAL, static_cast<GLint>(kind), 0xff);
        _tag.Set("uColor", glm::vec4(static_cast<float>(kind) / 255.0f, 0.0f, 0.0f, 1.0f));
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindVertexArray(0);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(_size.x) * _size.y * 4);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // On a 200 by 100 screen each pixel adds 1/20000.
    const double share = 1.0 / static_cast<double>(_size.x * _size.y);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        if (pixels[i] < kDrawKinds) {
            shares[pixels[i]] += share;
        }
    }
    return shares;
}

}  // namespace engine
