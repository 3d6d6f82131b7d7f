/*
 * Shows one of three poses on a figure that is built on first use. Each pose method reaches the
 * animator through Figure, so it works even before Awake, and Update turns that animator off and
 * on with the level's pause.
 */
#include "tasks/PercBammerLogic.h"

#include "engine/core/Animator.h"
#include "engine/core/Transform.h"
#include "framework/scene/RequiredRefs.h"
#include "level/LevelContoller.h"
#include "tasks/PercFigure.h"

void PercBammerLogic::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(LevelContoller2, "LevelContoller2");
}

void PercBammerLogic::Awake() {
    Figure();
}

void PercBammerLogic::Update() {
    PercFigure::FreezeOnPause(LevelContoller2->IsGameOnPause(), Figure());
}

engine::Animator& PercBammerLogic::Figure() {
    if (!_dressed) {
        Anim = &PercFigure::Dress(gameObject(), Color, Anim, PercFigure::MayorPoses());
        _dressed = true;
    }
    return *Anim;
}

void PercBammerLogic::AnimStanding() {
    SetPose(true, false, false);
}

void PercBammerLogic::AnimSitting() {
    SetPose(false, true, false);
}

void PercBammerLogic::AnimBacking() {
    SetPose(false, false, true);
}

void PercBammerLogic::SetPose(bool standing, bool sitting, bool backing) {
    // All three booleans are written each time, so the pose before is cleared and just one stays
    // true.
    engine::Animator& anim = Figure();
    anim.SetBool("Standing", standing);
    anim.SetBool("Sitting", sitting);
    anim.SetBool("Backing", backing);
}

void PercBammerLogic::PlaceOnPosition(glm::vec2 pos, float rotation) {
    PercFigure::Place(transform(), pos, transform().localPosition().y, rotation);
}
