/*
 * Reports the coin if a controller was found, then starts the float and schedules the removal,
 * which leaves the animation RemoveSeconds to show.
 */
#include "level/objects/MoneyLogic.h"

#include "engine/core/Scene.h"
#include "level/LevelContoller.h"
#include "level/objects/LevelObjectHelpers.h"

void MoneyLogic::Collected() {
    if (_controller != nullptr) {
        _controller->OnMoneyCollected();
    }
    LevelObjectHelpers::Trigger(Anim, "Float");
    scene().Destroy(gameObject(), RemoveSeconds);
}
