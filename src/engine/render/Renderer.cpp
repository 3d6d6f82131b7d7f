#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/core/Camera.h"
#include "engine/core/Scene.h"

namespace engine {

bool Renderer::Init() {
    _textures.Init();
    return _quads.Init() && _world.Init();
}

void Renderer::Render(Scene* scene, const Viewport& area, const glm::ivec2& framebuffer) {
    _stats = {};
    glDisable(GL_SCISSOR_TEST);
    // Black bars only when the game does not fill the window; the game area is cleared below.
    if (area.x != 0 || area.y != 0 || area.width != framebuffer.x || area.height != framebuffer.y) {
        glViewport(0, 0, framebuffer.x, framebuffer.y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    glViewport(area.x, area.y, area.width, area.height);
    glScissor(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    Camera* camera = scene != nullptr ? WorldRenderer::ActiveCamera(*scene) : nullptr;
    const float aspect = static_cast<float>(area.width) / static_cast<float>(area.height);
    const glm::vec4 sky = camera != nullptr ? camera->background : Camera().background;
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClearDepthf(1.0f);
    glClearStencil(0);
    glDepthMask(GL_TRUE);
    // Stencil goes too although nothing uses it: a depth clear that must keep the stencil
    // bits is a slow masked pass on software rasterisers.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (camera != nullptr) {
        _world.Draw(*scene, CameraView::Of(*camera, aspect), _quads, _textures, _stats);
    }
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const glm::vec2 size(static_cast<float>(area.width), static_cast<float>(area.height));
    if (scene != nullptr) {
        _ui.Draw(*scene, size, _stats);
    }
    _ui.DrawGui(size, _stats);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
