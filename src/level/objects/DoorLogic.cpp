/*
 * Runs down a door's open time and closes it through the same CloseDoor that others may call
 * earlier.
 */
#include "level/objects/DoorLogic.h"

#include "engine/core/Time.h"
#include "level/objects/LevelObjectHelpers.h"

void DoorLogic::OpenDoor(float addTime) {
    // Set before the state test, so a new call replaces the time left: with 2 s left, addTime 5
    // gives 5 s, not 7.
    _timeOpen = addTime;
    if (!IsOpen()) {
        SetOpen(true, "Open");
    }
}

void DoorLogic::CloseDoor() {
    if (IsOpen()) {
        SetOpen(false, "Close");
    }
}

void DoorLogic::Update() {
    DoorBaseLogic::Update();
    if (LevelObjectHelpers::IsNotUpdating(_controller) || !IsOpen()) {
        return;
    }
    _timeOpen -= engine::Time::deltaTime();
    if (_timeOpen <= 0.0f) {
        _timeOpen = 0.0f;
        CloseDoor();
    }
}
