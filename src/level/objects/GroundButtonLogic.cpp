/*
 * Passes one press on to as many as three doors, after checking who touched the button and giving
 * the click and sound. The button keeps no state of its own, so each valid entry works the doors
 * again.
 */
#include "level/objects/GroundButtonLogic.h"

#include "level/LevelContoller.h"
#include "level/objects/DoorLogic.h"
#include "level/objects/LevelObjectHelpers.h"

void GroundButtonLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
}

void GroundButtonLogic::Update() {
    LevelObjectHelpers::FreezeWhilePaused(Anim, _controller);
}

void GroundButtonLogic::OnTriggerEnter(engine::Collider& other) {
    if (!LevelObjectHelpers::PressesButtons(other)) {
        return;
    }
    LevelObjectHelpers::Trigger(Anim, "Click");
    if (_controller != nullptr) {
        _controller->SoundGroundButtonClick1();
    }
    Work(Door1Ref, Door1Times, Door1OnClose);
    Work(Door2Ref, Door2Times, Door2OnClose);
    Work(Door3Ref, Door3Times, Door3OnClose);
}

// With onClose set, times is not used. Otherwise it re-arms the door's clock: with 4, a press at 1
// s left gives 4 s again.
void GroundButtonLogic::Work(DoorLogic* door, float times, bool onClose) {
    if (door == nullptr) {
        return;
    }
    if (onClose) {
        door->CloseDoor();
    } else {
        door->OpenDoor(times);
    }
}
