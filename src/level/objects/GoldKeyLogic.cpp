/*
 * Reports the key if a controller was found; the float animation starts either way.
 */
#include "level/objects/GoldKeyLogic.h"

#include "level/LevelContoller.h"
#include "level/objects/LevelObjectHelpers.h"

void GoldKeyLogic::Collected() {
    if (_controller != nullptr) {
        _controller->OnGoldKeyCollected();
    }
    LevelObjectHelpers::Trigger(Anim, "Float");
}
