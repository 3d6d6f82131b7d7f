// A timed door worked by ground buttons: it opens for a number of seconds and then closes
// by itself; the clock stands still while the level is paused and stops when it ends.
#pragma once

#include "level/objects/DoorBaseLogic.h"

class DoorLogic : public DoorBaseLogic {
public:
    // Opens for `addTime` seconds; on an open door only the time is re-armed.
    void OpenDoor(float addTime);
    void CloseDoor();
    float TimeOpen() const { return _timeOpen; }

    void Update() override;

private:
    float _timeOpen = 0.0f;
};
