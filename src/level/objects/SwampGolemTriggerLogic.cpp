/*
 * Starts the golem when the hero enters and stops it when an object with SwampGolemObjectLogic
 * does. Whichever comes first uses the trigger up, so waking and stopping need two separate
 * triggers.
 */
#include "level/objects/SwampGolemTriggerLogic.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "level/objects/LevelObjectHelpers.h"
#include "level/objects/SwampGolemLogic.h"
#include "level/objects/SwampGolemObjectLogic.h"

void SwampGolemTriggerLogic::OnTriggerEnter(engine::Collider& other) {
    if (_isCollected || GolemObject == nullptr) {
        return;
    }
    if (LevelObjectHelpers::HeroOf(other) != nullptr) {
        _isCollected = true;
        GolemObject->StartMove();
    } else if (other.gameObject().GetComponent<SwampGolemObjectLogic>() != nullptr) {
        _isCollected = true;
        GolemObject->StopMove();
    }
}
