/*
 * Dresses scene objects as people and builds the state graphs that pose them and the speech
 * bubbles. Dress adds the tinted model, then hands over to Animate, which settles on an animator
 * and gives it a graph if it has none. The graphs come from the pose functions at the end: each is
 * built on its first call and then shared as a const object, so figures of one kind use the same
 * graph.
 */
#include "tasks/PercFigure.h"

#include <initializer_list>
#include <string>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"

namespace {

using engine::AnimatorController;
using engine::AnimatorStateSpec;
using engine::AnimatorTransitionSpec;

// Looping poses, each entered from any other while its boolean is true.
std::shared_ptr<const AnimatorController> Poses(const std::string& name,
                                                std::initializer_list<const char*> poses) {
    // For "Idle" and "Talking" this gives two looping states and two transitions, each with an
    // empty source and the pose's name as both target and boolean. The names must therefore match
    // the booleans the figures set.
    AnimatorController c;
    c.name = name;
    for (const char* pose : poses) {
        c.states.push_back(AnimatorStateSpec{pose, 1.0f, true, {}, ""});
        c.transitions.push_back(AnimatorTransitionSpec{"", pose, "", pose, true});
    }
    return std::make_shared<const AnimatorController>(std::move(c));
}

}  // namespace

engine::Animator& PercFigure::Dress(engine::GameObject& object, const glm::vec4& color,
                                    engine::Animator* anim,
                                    std::shared_ptr<const engine::AnimatorController> poses) {
    // An object that already has a renderer keeps its mesh and colour, and `color` is then
    // ignored. Repeated calls do not add a second model.
    if (object.GetComponent<engine::MeshRenderer>() == nullptr) {
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.mesh = kMesh;
        renderer.color = color;
        renderer.keepInSight = true;  // a house never hides someone to talk to
    }
    return Animate(object, anim, std::move(poses));
}

engine::Animator& PercFigure::Animate(engine::GameObject& object, engine::Animator* anim,
                                      std::shared_ptr<const engine::AnimatorController> poses) {
    // The given animator wins, then one already on the object; a new one is added only when both
    // are missing.
    if (anim == nullptr) {
        anim = object.GetComponent<engine::Animator>();
    }
    if (anim == nullptr) {
        anim = &object.AddComponent<engine::Animator>();
    }
    if (anim->controller() == nullptr) {
        anim->SetController(std::move(poses));
    }
    return *anim;
}

bool PercFigure::FreezeOnPause(bool paused, engine::Animator& anim) {
    // Equal values mean the animator is in the wrong state: enabled while paused, or disabled
    // while running. SetEnabled is thus called only on a change, and the method can run every
    // frame.
    if (anim.enabled() == paused) {
        anim.SetEnabled(!paused);
    }
    return paused;
}

void PercFigure::Place(engine::Transform& transform, glm::vec2 pos, float height, float rotation) {
    transform.SetLocalPosition({pos.x, height, pos.y});
    transform.SetLocalRotation(engine::Rotation::Euler(0.0f, rotation, 0.0f));
}

std::shared_ptr<const engine::AnimatorController> PercFigure::MayorPoses() {
    static const auto poses = Poses("Mayor", {"Standing", "Sitting", "Backing"});
    return poses;
}

std::shared_ptr<const engine::AnimatorController> PercFigure::WizardPoses() {
    static const auto poses = Poses("Wizard", {"Standing", "TryWizard", "DoMagic"});
    return poses;
}

std::shared_ptr<const engine::AnimatorController> PercFigure::TownspersonPoses() {
    static const auto poses = Poses("Townsperson", {"Idle", "Talking"});
    return poses;
}

std::shared_ptr<const engine::AnimatorController> PercFigure::BubblePoses() {
    static const auto poses = [] {
        AnimatorController c;
        c.name = "Bubble";
        c.entry = "Hidden";
        c.states = {
            {"Hidden", 1.0f, true, {}, ""},
            {"Showing", 0.2f, false, {}, "Shown"},
            {"Shown", 1.0f, true, {}, ""},
            {"Hiding", 0.2f, false, {{0.2f, kBubbleHiddenEvent}}, "Hidden"},
        };
        // "Show" also works from "Hiding", so a bubble asked for again turns back before its 0.2
        // is over and the hidden event at the end is not reached. "Hidden" has no way out on
        // "Hide", so hiding a hidden bubble changes nothing.
        c.transitions = {
            {"Hidden", "Showing", "", "Show", true},
            {"Hiding", "Showing", "", "Show", true},
            {"Showing", "Hiding", "", "Hide", true},
            {"Shown", "Hiding", "", "Hide", true},
        };
        return std::make_shared<const AnimatorController>(std::move(c));
    }();
    return poses;
}
