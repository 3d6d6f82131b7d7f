// The mayor Bammer at his desk in the city hall: stands, sits while he talks to a hero, or
// sits turned away; freezes while the level is paused.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"

namespace engine {
class Animator;
}
class LevelContoller;

class PercBammerLogic : public engine::Component, public IRequiredRefs {
public:
    // Set in the scene; required (ListRequiredRefs).
    LevelContoller* LevelContoller2 = nullptr;
    // Booleans "Standing", "Sitting", "Backing"; made on the object when not set.
    engine::Animator* Anim = nullptr;
    // Tint of the figure's model.
    glm::vec4 Color{0.25f, 0.3f, 0.6f, 1.0f};

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void AnimStanding();
    void AnimSitting();
    void AnimBacking();
    // At (pos.x, current height, pos.y) in the level, turned `rotation` degrees about the vertical.
    void PlaceOnPosition(glm::vec2 pos, float rotation);

    void Awake() override;
    void Update() override;

private:
    // The animator, with the figure made first when it is called before the object woke.
    engine::Animator& Figure();
    void SetPose(bool standing, bool sitting, bool backing);

    bool _dressed = false;
};
