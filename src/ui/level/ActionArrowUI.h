// The HUD arrow that echoes each swipe: one animation trigger per direction.
#pragma once

#include "engine/core/Component.h"
#include "framework/helpers/MoveDirection.h"

namespace engine {
class Animator;
}

class ActionArrowUI : public engine::Component {
public:
    engine::Animator* Anim = nullptr;

    void TouchMove(MoveDirection dir);
};
