/*
 * Acts only on a real change of state, so a repeated call fires no animation and leaves the
 * checkpoint links alone.
 */
#include "level/objects/Door2Logic.h"

void Door2Logic::OpenDoor(bool withAnimationAndSound) {
    if (!IsOpen()) {
        SetOpen(true, withAnimationAndSound ? "Open" : "JustOpen");
    }
}

void Door2Logic::CloseDoor(bool withAnimationAndSound) {
    if (IsOpen()) {
        SetOpen(false, withAnimationAndSound ? "Close" : "JustClose");
    }
}
