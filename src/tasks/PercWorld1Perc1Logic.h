// An ordinary townsperson of world 1 (the boatman, the soldier, the gamin...): idles at his
// work or talks to the hero; the quest script shows, hides and moves him.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class LevelContoller;

class PercWorld1Perc1Logic : public engine::Component {
public:
    // Set in the scene.
    LevelContoller* LevelContoller2 = nullptr;
    // Booleans "Idle", "Talking"; made on the object when not set.
    engine::Animator* Anim = nullptr;
    glm::vec4 Color{0.7f, 0.5f, 0.3f, 1.0f};

    void PercEnable();
    void PercDisable();
    void AnimTalking();
    void AnimWorking();
    // At (pos.x, vertAxis, pos.y), turned `rotation` degrees about the vertical.
    void PlaceOnPosition(glm::vec2 pos, float vertAxis, float rotation);
    // The same at the current height.
    void PlaceOnPosition(glm::vec2 pos, float rotation);

    void Awake() override;

private:
    engine::Animator& Figure();
    void SetPose(bool idle, bool talking);

    bool _dressed = false;
};
