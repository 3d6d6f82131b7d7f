// A door that the quest script opens for good when a task is done; it never closes again.
#pragma once

#include "level/objects/DoorBaseLogic.h"

class Door3Logic : public DoorBaseLogic {
public:
    // Without animation and sound the door goes straight to its open pose.
    void OpenDoor(bool withAnimationAndSound);
};
