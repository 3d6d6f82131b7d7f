// The HUD arrow that echoes each steer of the hero: one animation trigger per direction.
// Its scene references are all required (ListRequiredRefs).
#pragma once

#include "engine/core/Component.h"
#include "framework/helpers/MoveDirection.h"
#include "framework/scene/IRequiredRefs.h"
#include "level/ILevelListener.h"

namespace engine {
class Animator;
}

class ActionArrowUI : public engine::Component, public ILevelListener, public IRequiredRefs {
public:
    engine::Animator* Anim = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void OnHeroSteered(MoveDirection dir) override { TouchMove(dir); }
    void TouchMove(MoveDirection dir);
};
