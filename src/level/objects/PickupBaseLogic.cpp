/*
 * Lets a hero take the pick-up once and leaves the effect to the subclass's Collected.
 */
#include "level/objects/PickupBaseLogic.h"

#include "level/objects/LevelObjectHelpers.h"

void PickupBaseLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
}

void PickupBaseLogic::Update() {
    LevelObjectHelpers::FreezeWhilePaused(Anim, _controller);
}

void PickupBaseLogic::OnTriggerEnter(engine::Collider& other) {
    if (_isCollected || !CanCollect() || LevelObjectHelpers::HeroOf(other) == nullptr) {
        return;
    }
    // Set before the call, so a contact raised during Collected would find the pick-up already
    // taken.
    _isCollected = true;
    Collected();
}
