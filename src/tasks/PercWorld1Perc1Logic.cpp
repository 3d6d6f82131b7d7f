/*
 * Switches a townsperson between two poses and shows, hides or moves him on request; the figure is
 * built on first use, so a pose can be set before Awake.
 */
#include "tasks/PercWorld1Perc1Logic.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tasks/PercFigure.h"

void PercWorld1Perc1Logic::Awake() {
    Figure();
}

engine::Animator& PercWorld1Perc1Logic::Figure() {
    if (!_dressed) {
        Anim = &PercFigure::Dress(gameObject(), Color, Anim, PercFigure::TownspersonPoses());
        _dressed = true;
    }
    return *Anim;
}

void PercWorld1Perc1Logic::PercEnable() {
    gameObject().SetActive(true);
}

void PercWorld1Perc1Logic::PercDisable() {
    gameObject().SetActive(false);
}

void PercWorld1Perc1Logic::AnimTalking() {
    SetPose(false, true);
}

void PercWorld1Perc1Logic::AnimWorking() {
    SetPose(true, false);
}

void PercWorld1Perc1Logic::SetPose(bool idle, bool talking) {
    // The callers pass opposite values, so one pose replaces the other.
    engine::Animator& anim = Figure();
    anim.SetBool("Idle", idle);
    anim.SetBool("Talking", talking);
}

void PercWorld1Perc1Logic::PlaceOnPosition(glm::vec2 pos, float vertAxis, float rotation) {
    PercFigure::Place(transform(), pos, vertAxis, rotation);
}

void PercWorld1Perc1Logic::PlaceOnPosition(glm::vec2 pos, float rotation) {
    // Reads the present height and passes it to the overload above, so only x, z and the turn
    // change.
    PlaceOnPosition(pos, transform().localPosition().y, rotation);
}
