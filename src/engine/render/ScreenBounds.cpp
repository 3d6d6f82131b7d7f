/*
 * Projects world positions to screen pixels through the active camera, for a single point or for
 * the box round an object's models. Both entry points take their matrix from ViewProjection and
 * send positions through Project. A missing matrix ends the call, while a vertex that cannot be
 * projected is merely left out of the box. Results are not cut to the screen's edges, so they may
 * lie outside it.
 */
#include "engine/render/ScreenBounds.h"

#include <algorithm>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Scene.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
namespace {

std::optional<glm::mat4> ViewProjection(Scene& scene, const glm::vec2& screen) {
    const Camera* camera = WorldRenderer::ActiveCamera(scene);
    if (camera == nullptr || screen.y <= 0.0f) {
        return std::nullopt;
    }
    return CameraView::Of(*camera, screen.x / screen.y).viewProjection;
}

std::optional<glm::vec2> Project(const glm::mat4& viewProjection, const glm::vec3& world,
                                 const glm::vec2& screen) {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // A w of zero or less is level with the eye or behind it; dividing by it would blow up or
    // mirror the point.
    if (clip.w <= 1e-6f) {
        return std::nullopt;
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Clip space has y up and the screen has y down: on 800 x 600, ndc (0.5, 0.5) lands on (600,
    // 150).
    return glm::vec2((ndc.x + 1.0f) * 0.5f * screen.x, (1.0f - ndc.y) * 0.5f * screen.y);
}

void Collect(const GameObject& object, std::vector<const MeshRenderer*>& out) {
    // An inactive object ends the walk for its children too, whereas a disabled renderer leaves
    // out just itself.
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const MeshRenderer* r = object.GetComponent<MeshRenderer>(); r && r->enabled()) {
        out.push_back(r);
    }
    for (const Transform* child : object.transform().children()) {
        Collect(child->gameObject(), out);
    }
}

}  // namespace

std::optional<glm::vec4> ScreenBounds::Of(const GameObject& object, Scene& scene,
                                          const AssetRegistry& assets, const glm::vec2& screen) {
    const std::optional<glm::mat4> viewProjection = ViewProjection(scene, screen);
    if (!viewProjection) {
        return std::nullopt;
    }
    std::vector<const MeshRenderer*> renderers;
    Collect(object, renderers);
    // Starting inside out lets the first projected vertex set both corners. If there is none, high
    // stays below low and the test after the loop returns nothing.
    glm::vec2 low(1e30f);
    glm::vec2 high(-1e30f);
    for (const MeshRenderer* r : renderers) {
        const glm::mat4 model = r->transform().localToWorldMatrix();
        for (const MeshVertex& v : assets.Mesh(r->mesh).vertices) {
            if (auto p = Project(*viewProjection, glm::vec3(model * glm::vec4(v.position, 1.0f)),
                                 screen)) {
                low = glm::min(low, *p);
                high = glm::max(high, *p);
            }
        }
    }
    if (high.x < low.x) {
        return std::nullopt;
    }
    return glm::vec4(low, high - low);
}

std::optional<glm::vec2> ScreenBounds::Point(const glm::vec3& world, Scene& scene,
                                             const glm::vec2& screen) {
    const std::optional<glm::mat4> viewProjection = ViewProjection(scene, screen);
    return viewProjection ? Project(*viewProjection, world, screen) : std::nullopt;
}

}  // namespace engine
