// One hero's recorded placement: where a finished task (or a hero changer) puts him on the
// level's ground plane and which exits he gets there.
#pragma once

#include <glm/vec2.hpp>

struct TaskDialogHeroChanges {
    // The hero is to be placed at Position.
    bool HasChangePosition = false;
    // Placed only at the next level start, not at once; never saved.
    bool NotPlaceHeroAtTime = false;
    // x and z on the level's ground plane.
    glm::vec2 Position{0.0f, 0.0f};
    bool CanMoveUp = false;
    bool CanMoveRight = false;
    bool CanMoveDown = false;
    bool CanMoveLeft = false;
};
