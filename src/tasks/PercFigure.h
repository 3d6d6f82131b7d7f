// The look of the townspeople and the speech bubbles: every person is the shared "person"
// model tinted by its own colour, posed by an animator whose states are named after the pose
// booleans ("Sitting", "Talking", "DoMagic"...), so the renderer can read the pose either way.
#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/AnimatorController.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class PercFigure {
public:
    static constexpr const char* kMesh = "person";

    // Gives `object` the person's model in `color` unless it already has a renderer, and
    // returns `anim`, or else the object's own animator (made when missing); an animator
    // without a controller gets `poses`.
    static engine::Animator& Dress(engine::GameObject& object, const glm::vec4& color,
                                   engine::Animator* anim,
                                   std::shared_ptr<const engine::AnimatorController> poses);
    // The animator part of Dress alone (speech bubbles have no model).
    static engine::Animator& Animate(engine::GameObject& object, engine::Animator* anim,
                                     std::shared_ptr<const engine::AnimatorController> poses);
    // While the level is paused the animator is off (the pose freezes); it comes back on
    // once the pause ends. Returns `paused`.
    static bool FreezeOnPause(bool paused, engine::Animator& anim);
    // Puts a figure at (pos.x, height, pos.y) in its parent's space (pos.y is z), turned
    // `rotation` degrees about the vertical axis.
    static void Place(engine::Transform& transform, glm::vec2 pos, float height, float rotation);

    // "Standing", "Sitting", "Backing" (the mayor turned away at his desk).
    static std::shared_ptr<const engine::AnimatorController> MayorPoses();
    // "Standing", "TryWizard" (his idle conjuring), "DoMagic" (the spell).
    static std::shared_ptr<const engine::AnimatorController> WizardPoses();
    // "Idle" (at work), "Talking".
    static std::shared_ptr<const engine::AnimatorController> TownspersonPoses();
    // "Hidden", "Showing" then "Shown", "Hiding" with the event kBubbleHiddenEvent at its end.
    static std::shared_ptr<const engine::AnimatorController> BubblePoses();

    static constexpr const char* kBubbleHiddenEvent = "BubbleHidden";
};
