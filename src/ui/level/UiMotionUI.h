// Gives the interface's animator states their look: while a state plays, the element's
// rectangle is moved (slid in, slid out or bumped) and, if asked, its picture is swapped.
#pragma once

#include <map>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class UiImage;
class UiRect;
}  // namespace engine

class UiMotionUI : public engine::Component {
public:
    enum class Kind { In, Out, Bump, Shake };
    struct Motion {
        Kind kind = Kind::Bump;
        glm::vec2 offset{0.0f};
        // Shown by Img while the state plays; empty keeps the picture.
        std::string sprite;
    };

    // The animator to follow and the picture to swap; those on the same object when empty.
    engine::Animator* Anim = nullptr;
    engine::UiImage* Img = nullptr;
    std::map<std::string, Motion> Motions;

    void Awake() override;
    void LateUpdate() override;

private:
    glm::vec2 OffsetAt(const Motion& motion, float t) const;

    engine::UiRect* _rect = nullptr;
    glm::vec2 _base{0.0f};
};
