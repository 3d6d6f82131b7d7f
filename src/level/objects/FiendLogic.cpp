/*
 * Looks up the controller at the start and lets its pause state switch the animator at each
 * update.
 */
#include "level/objects/FiendLogic.h"

#include "level/objects/LevelObjectHelpers.h"

void FiendLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
}

void FiendLogic::Update() {
    LevelObjectHelpers::FreezeWhilePaused(Anim, _controller);
}
