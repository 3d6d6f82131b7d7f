// A speech bubble over whoever speaks a dialog line: pops up at a place on the ground plane,
// facing left or right, and pops away again; hidden in between.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class DialogBubbleLogic : public engine::Component {
public:
    // Booleans "Show", "Hide"; made on the object when not set.
    engine::Animator* Anim = nullptr;
    // The bubble picture; drawn only while the bubble is up.
    engine::SpriteRenderer* BubbleSprite = nullptr;

    // Moves to pos's x and z, keeping the bubble's own height.
    void SetPosition(glm::vec3 pos);
    // Mirrored exactly when lookRight is true.
    void SignShow(glm::vec3 pos, bool lookRight);
    void SignHide();

    void Awake() override;
    void OnAnimationEvent(const std::string& eventName) override;

private:
    engine::Animator& Bubble();

    bool _made = false;
};
