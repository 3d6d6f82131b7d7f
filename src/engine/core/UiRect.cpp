#include "engine/core/UiRect.h"

#include "engine/core/GameObject.h"

namespace engine {

glm::vec4 UiRect::WorldRect() const {
    glm::vec2 origin = position;
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (const UiRect* r = t->gameObject().GetComponent<UiRect>()) {
            origin += r->position;
        }
    }
    return {origin, size};
}

bool UiRect::Contains(const glm::vec2& p) const {
    const glm::vec4 r = WorldRect();
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.z && p.y <= r.y + r.w;
}

}  // namespace engine
