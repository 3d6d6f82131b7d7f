// Where an object's models land on the screen: the rectangle round every vertex of the
// models of the object and its children, projected through the scene's active camera as the
// world renderer draws them (poses aside). For tests and page hooks that measure what a
// player sees.
#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace engine {

class AssetRegistry;
class GameObject;
class Scene;

class ScreenBounds {
public:
    // x, y from the screen's top-left, width and height, in pixels of a screen of `screen`
    // pixels; nothing when the scene has no active camera or the object no model in front of
    // it.
    static std::optional<glm::vec4> Of(const GameObject& object, Scene& scene,
                                       const AssetRegistry& assets, const glm::vec2& screen);
    // A world point on that screen (x, y from the top-left); nothing when it is behind the
    // camera or there is none.
    static std::optional<glm::vec2> Point(const glm::vec3& world, Scene& scene,
                                          const glm::vec2& screen);
};

}  // namespace engine
