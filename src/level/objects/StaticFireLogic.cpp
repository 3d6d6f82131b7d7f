/*
 * Burns the hero who enters the trigger: plays the "Fire" animation and reports a trap loss.
 * _isCollected is set on that first entry and not cleared here, so later entries do nothing.
 */
#include "level/objects/StaticFireLogic.h"

#include "level/LevelContoller.h"
#include "level/objects/LevelObjectHelpers.h"

void StaticFireLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
}

void StaticFireLogic::Update() {
    LevelObjectHelpers::FreezeWhilePaused(Anim, _controller);
}

void StaticFireLogic::OnTriggerEnter(engine::Collider& other) {
    if (_isCollected || LevelObjectHelpers::HeroOf(other) == nullptr) {
        return;
    }
    _isCollected = true;
    LevelObjectHelpers::Trigger(Anim, "Fire");
    if (_controller != nullptr) {
        _controller->OnHeroDie(LevelContoller::kLoseTrap);
    }
}
