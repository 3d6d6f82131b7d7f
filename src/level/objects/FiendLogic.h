// A harmless fiend in the scenery: it only freezes while the level is paused.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class LevelContoller;

class FiendLogic : public engine::Component {
public:
    engine::Animator* Anim = nullptr;

    void Start() override;
    void Update() override;

private:
    LevelContoller* _controller = nullptr;
};
