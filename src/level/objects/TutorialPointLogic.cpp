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

void TutorialPointLogic::OnTriggerEnter(engine::Collider& other) {
    if (_activated || LevelObjectHelpers::HeroOf(other) == nullptr) {
        return;
    }
    _activated = true;
    OnTutorial();
}
