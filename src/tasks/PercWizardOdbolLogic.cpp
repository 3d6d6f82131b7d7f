/*
 * Runs a figure whose animated move is held back until its spell is over. TryPlaceOnPosition
 * stores the target and sets the clock, AnimDoMagic starts the spell, and Update counts down and
 * then makes the move. Both calls must come before the next Update, since a waiting move with no
 * spell running is carried out at once.
 */
#include "tasks/PercWizardOdbolLogic.h"

#include "engine/core/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/scene/RequiredRefs.h"
#include "level/LevelContoller.h"
#include "tasks/PercFigure.h"

void PercWizardOdbolLogic::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(LevelContoller2, "LevelContoller2");
}

void PercWizardOdbolLogic::Awake() {
    Figure();
}

void PercWizardOdbolLogic::Update() {
    // A pause also stops the spell's clock, so the remaining time is kept.
    if (PercFigure::FreezeOnPause(LevelContoller2->IsGameOnPause(), Figure())) {
        return;
    }
    if (_animGoingMagic) {
        RunSpell(engine::Time::deltaTime());
    }
    // Checked after RunSpell, so the move happens in the very Update that ends the spell.
    if (_tryChangePos && !_animGoingMagic) {
        _tryChangePos = false;
        PlaceOnPosition(_pos, _rotation);
        AnimTryWizard();
    }
}

void PercWizardOdbolLogic::RunSpell(float dt) {
    _tryTime -= dt;
    // From 0.6 with steps of 0.25 the clock reads 0.35, 0.1, -0.15: the effect comes on the second
    // step and the end on the third. The flag limits it to one effect per spell. If one long step
    // passes both marks, the effect still comes first, at the old place.
    if (_tryTime <= kEffectBeforeEnd && _animTryMagicDo) {
        _animTryMagicDo = false;
        PlaceWizardEffect();
    }
    if (_tryTime <= 0.0f) {
        _animGoingMagic = false;
    }
}

engine::Animator& PercWizardOdbolLogic::Figure() {
    if (!_dressed) {
        Anim = &PercFigure::Dress(gameObject(), Color, Anim, PercFigure::WizardPoses());
        _dressed = true;
    }
    return *Anim;
}

void PercWizardOdbolLogic::AnimStanding() {
    SetPose(true, false, false);
}

void PercWizardOdbolLogic::AnimTryWizard() {
    SetPose(false, true, false);
}

void PercWizardOdbolLogic::AnimDoMagic() {
    SetPose(false, false, true);
    _animGoingMagic = true;
    _animTryMagicDo = true;
    LevelContoller2->SoundDo(AudioMagicDo);
}

void PercWizardOdbolLogic::SetPose(bool standing, bool tryWizard, bool doMagic) {
    engine::Animator& anim = Figure();
    anim.SetBool("Standing", standing);
    anim.SetBool("TryWizard", tryWizard);
    anim.SetBool("DoMagic", doMagic);
}

void PercWizardOdbolLogic::PlaceWizardEffect() {
    LevelContoller2->GenerateEffectWizard1(transform().localPosition());
}

void PercWizardOdbolLogic::TryPlaceOnPosition(glm::vec2 pos, float rotation,
                                              bool withAnimationAndSound) {
    _pos = pos;
    _rotation = rotation;
    _withAnimationAndSound = withAnimationAndSound;
    if (!withAnimationAndSound) {
        PlaceOnPosition(pos, rotation);
        return;
    }
    _tryChangePos = true;
    _tryTime = kMoveSpellTime;
}

void PercWizardOdbolLogic::PlaceOnPosition(glm::vec2 pos, float rotation) {
    PercFigure::Place(transform(), pos, transform().localPosition().y, rotation);
}
