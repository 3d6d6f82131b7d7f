/*
 * Hands AddTime to the controller if one was found; the float animation starts either way.
 */
#include "level/objects/PrizeTimeLogic.h"

#include "level/LevelContoller.h"
#include "level/objects/LevelObjectHelpers.h"

void PrizeTimeLogic::Collected() {
    if (_controller != nullptr) {
        _controller->OnPrizeTimeCollected(AddTime);
    }
    LevelObjectHelpers::Trigger(Anim, "Float");
}
