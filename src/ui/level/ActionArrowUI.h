// The HUD arrow that echoes each swipe: one animation trigger per direction.
// Its scene references are all required (ListRequiredRefs).
#pragma once

#include "engine/core/Component.h"
#include "framework/helpers/MoveDirection.h"
#include "framework/scene/IRequiredRefs.h"

namespace engine {
class Animator;
}

class ActionArrowUI : public engine::Component, public IRequiredRefs {
public:
    engine::Animator* Anim = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void TouchMove(MoveDirection dir);
};
