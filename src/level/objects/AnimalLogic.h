// A harmless animal in the scenery: starts its loop at a random point so a herd does not
// move in step, and freezes while the level is paused.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class LevelContoller;

class AnimalLogic : public engine::Component {
public:
    engine::Animator* Anim = nullptr;

    void Start() override;
    void Update() override;

private:
    LevelContoller* _controller = nullptr;
};
