#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/core/Camera.h"
#include "engine/core/Scene.h"

namespace engine {

bool Renderer::Init() {
    _textures.Init();
    return _quads.Init() && _world.Init();
}

void Renderer::Render(Scene* scene, const glm::ivec2& framebuffer) {
    _stats = {};
    const glm::ivec2 size = glm::max(framebuffer, glm::ivec2(1));
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    Camera* camera = scene != nullptr ? WorldRenderer::ActiveCamera(*scene) : nullptr;
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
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
    const glm::vec2 area(size);
    if (scene != nullptr) {
        _ui.Draw(*scene, area, _stats);
    }
    _ui.DrawGui(area, _stats);
    _textures.EndFrame();
}

}  // namespace engine
