/*
 * Gives the animator a random offset between 0 and 1 once in Start, then hands it to the shared
 * pause helper on every Update.
 */
#include "level/objects/AnimalLogic.h"

#include "engine/core/Animator.h"
#include "framework/helpers/MathHelpers.h"
#include "level/objects/LevelObjectHelpers.h"

void AnimalLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
    if (Anim != nullptr) {
        Anim->SetFloat("OffsetVal", MathHelpers::GetRandomNumber(0.0f, 1.0f));
    }
}

void AnimalLogic::Update() {
    LevelObjectHelpers::FreezeWhilePaused(Anim, _controller);
}
