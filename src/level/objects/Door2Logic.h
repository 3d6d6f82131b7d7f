// A door that the quest script opens when a task is done and may close again.
#pragma once

#include "level/objects/DoorBaseLogic.h"

class Door2Logic : public DoorBaseLogic {
public:
    // Without animation and sound the door goes straight to its open pose.
    void OpenDoor(bool withAnimationAndSound);
    void CloseDoor(bool withAnimationAndSound);
};
