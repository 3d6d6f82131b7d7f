/*
 * Shows the tutorial step TutorialNum once, when the hero is in the trigger and the game is
 * updating. Entering and staying both lead to TryShow, so a hero who entered too early still gets
 * the step later.
 */
#include "level/objects/TutorialPointLogic.h"

#include "level/LevelContoller.h"
#include "level/objects/LevelObjectHelpers.h"

void TutorialPointLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
}

void TutorialPointLogic::OnTutorial() {
    if (_controller != nullptr) {
        _controller->ShowTutorialPanel(TutorialNum);
    }
}

void TutorialPointLogic::TryShow(engine::Collider& other) {
    if (_activated || LevelObjectHelpers::HeroOf(other) == nullptr ||
        (_controller != nullptr && _controller->IsGameNotUpdating())) {
        return;
    }
    _activated = true;
    OnTutorial();
}
