/*
 * Keeps a door's open flag, its animation and its checkpoint links in step. Subclasses test IsOpen
 * first and then call SetOpen, which stores the flag, fires the trigger and passes the new state
 * to both links. Until the first SetOpen the links are not touched.
 */
#include "level/objects/DoorBaseLogic.h"

#include <nlohmann/json.hpp>

#include "level/StopLogic.h"
#include "level/objects/LevelObjectHelpers.h"

void DoorBaseLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
}

void DoorBaseLogic::Update() {
    LevelObjectHelpers::FreezeWhilePaused(Anim, _controller);
}

void DoorBaseLogic::Describe(nlohmann::json& out) const {
    out["open"] = _isOpen;
}

void DoorBaseLogic::SetOpen(bool open, const std::string& animTrigger) {
    _isOpen = open;
    LevelObjectHelpers::Trigger(Anim, animTrigger);
    ApplyLink(CheckpointRef1, Checkpoint1DirOpen, Checkpoint1StateOpen, DiactivatePoint1, open);
    ApplyLink(CheckpointRef2, Checkpoint2DirOpen, Checkpoint2StateOpen, DiactivatePoint2, open);
}

void DoorBaseLogic::ApplyLink(StopLogic* checkpoint, LevelCheckpointDirection dir, bool stateOpen,
                              bool deactivate, bool open) {
    if (checkpoint == nullptr) {
        return;
    }
    // With stateOpen false the exit works in reverse: opening the door shuts it and closing the
    // door opens it.
    checkpoint->ChangeDirectionAccess(dir, open ? stateOpen : !stateOpen);
    if (!deactivate) {
        return;
    }
    if (open) {
        checkpoint->PointDeactivate();
    } else {
        checkpoint->PointActivate();
    }
}
