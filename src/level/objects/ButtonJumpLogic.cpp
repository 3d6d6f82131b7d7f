/*
 * Passes a press on to the jump pads: each contact that counts plays the click and sends every
 * linked pad its direction, with no test for pause here.
 */
#include "level/objects/ButtonJumpLogic.h"

#include <initializer_list>
#include <utility>

#include "level/LevelContoller.h"
#include "level/objects/JumperLogic.h"
#include "level/objects/LevelObjectHelpers.h"

void ButtonJumpLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
}

void ButtonJumpLogic::Update() {
    LevelObjectHelpers::FreezeWhilePaused(Anim, _controller);
}

void ButtonJumpLogic::OnTriggerEnter(engine::Collider& other) {
    if (!LevelObjectHelpers::PressesButtons(other)) {
        return;
    }
    // Latches: once a hero has pressed, later presses by enemies or stones leave it true.
    _heroPressed = _heroPressed || LevelObjectHelpers::HeroOf(other) != nullptr;
    if (_controller != nullptr) {
        _controller->SoundButtonJumpClick();
    }
    LevelObjectHelpers::Trigger(Anim, "Click");
    for (auto [pad, dir] : {std::pair{Jumper1, Jumper1Dir}, std::pair{Jumper2, Jumper2Dir},
                            std::pair{Jumper3, Jumper3Dir}}) {
        // Unused pad slots stay null and are skipped.
        if (pad != nullptr) {
            pad->ChangeDirection(dir);
        }
    }
}
