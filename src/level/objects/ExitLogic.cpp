/*
 * Holds back the hero's contact until Activate has run; from then on each entry of a hero is
 * reported to the controller. Activate fires its animation only the first time.
 */
#include "level/objects/ExitLogic.h"

#include "level/LevelContoller.h"
#include "level/objects/LevelObjectHelpers.h"

void ExitLogic::Activate() {
    if (_isActive) {
        return;
    }
    _isActive = true;
    LevelObjectHelpers::Trigger(Anim, "Active");
}

void ExitLogic::TriggerOn() {
    if (Controller != nullptr) {
        Controller->OnHeroInExit();
    }
}

void ExitLogic::Update() {
    LevelObjectHelpers::FreezeWhilePaused(Anim, Controller);
}

void ExitLogic::OnTriggerEnter(engine::Collider& other) {
    if (_isActive && LevelObjectHelpers::HeroOf(other) != nullptr) {
        TriggerOn();
    }
}
