#include "engine/core/UiRect.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ScreenLayout.h"

namespace engine {
namespace {

// A laid-out rectangle: `outer` is what it covers, `inner` what its children anchor into
// (the safe part of the screen for the layers that fill it).
struct Placed {
    glm::vec4 outer;
    glm::vec4 inner;
};

// Edges closer than this to the parent's border count as lying on it.
constexpr float kOnBorder = 0.5f;

Placed Place(const UiRect& rect, const Placed& parent, glm::vec2 designed) {
    glm::vec2 position = rect.position;
    glm::vec2 anchor = rect.anchor;
    if (rect.mirrored) {
        position.x = designed.x - position.x - rect.size.x;
        anchor.x = 1.0f - anchor.x;
    }
    const glm::vec2 extra = glm::vec2(parent.inner.z, parent.inner.w) - designed;
    const glm::vec2 origin = glm::vec2(parent.inner) + position + anchor * extra;
    Placed placed{{origin, rect.size}, {origin, rect.size}};
    if (!rect.fill) {
        return placed;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const int extent = axis + 2;
        if (position[axis] <= kOnBorder) {
            for (auto [box, from] :
                 {std::pair{&placed.outer, parent.outer}, std::pair{&placed.inner, parent.inner}}) {
                (*box)[extent] += (*box)[axis] - from[axis];
                (*box)[axis] = from[axis];
            }
        }
        if (position[axis] + rect.size[axis] >= designed[axis] - kOnBorder) {
            for (auto [box, from] :
                 {std::pair{&placed.outer, parent.outer}, std::pair{&placed.inner, parent.inner}}) {
                (*box)[extent] = from[axis] + from[extent] - (*box)[axis];
            }
        }
    }
    return placed;
}

}  // namespace

glm::vec4 UiRect::WorldRect() const {
    std::vector<const UiRect*> chain{this};
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (const UiRect* r = t->gameObject().GetComponent<UiRect>()) {
            chain.push_back(r);
        }
    }
    // The screen is the outermost parent, designed as the working box.
    Placed placed{{glm::vec2(0.0f), ScreenLayout::extent()}, ScreenLayout::safeBox()};
    glm::vec2 designed(ScreenLayout::kWorkingWidth, ScreenLayout::kWorkingHeight);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        placed = Place(**it, placed, designed);
        designed = (*it)->size;
    }
    return placed.outer;
}

bool UiRect::Contains(const glm::vec2& p) const {
    const glm::vec4 r = WorldRect();
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.z && p.y <= r.y + r.w;
}

}  // namespace engine
