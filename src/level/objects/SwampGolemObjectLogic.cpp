/*
 * Reports a kLoseCaught defeat to the level controller when this object collides with the hero;
 * without a controller, a collision has no effect.
 */
#include "level/objects/SwampGolemObjectLogic.h"

#include "level/LevelContoller.h"
#include "level/objects/LevelObjectHelpers.h"

void SwampGolemObjectLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
}

void SwampGolemObjectLogic::OnCollisionEnter(engine::Collider& other) {
    if (_controller != nullptr && LevelObjectHelpers::HeroOf(other) != nullptr) {
        _controller->OnHeroDie(LevelContoller::kLoseCaught);
    }
}
