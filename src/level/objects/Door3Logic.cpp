/*
 * Opens the door once; later calls replay no animation and touch no link.
 */
#include "level/objects/Door3Logic.h"

void Door3Logic::OpenDoor(bool withAnimationAndSound) {
    if (!IsOpen()) {
        SetOpen(true, withAnimationAndSound ? "Open" : "JustOpen");
    }
}
