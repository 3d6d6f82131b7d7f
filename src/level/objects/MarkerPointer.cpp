/*
 * The position is local, so a parent's placement moves the marker along with it.
 */
#include "level/objects/MarkerPointer.h"

#include "engine/core/Transform.h"

void MarkerPointer::SetPosition(glm::vec2 pos) {
    transform().SetLocalPosition({pos.x, -2.0f, pos.y});
}
