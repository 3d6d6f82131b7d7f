// An item given to or taken from a hero by a dialog outcome, and where its gain effect
// appears (the zero vector: at the current hero).
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "state/HeroTypes.h"

struct TaskDialogInventoryChange {
    TaskDialogInventoryChange(bool forHero, HeroTypes heroType, int world, int inventIndex,
                              const glm::vec3& inventItemPos)
        : WorldNum(world),
          ForHero(forHero),
          InventoryIndex(inventIndex),
          Position(inventItemPos),
          HeroType(heroType) {}
    TaskDialogInventoryChange(bool forHero, HeroTypes heroType, int world, int inventIndex)
        : TaskDialogInventoryChange(forHero, heroType, world, inventIndex, glm::vec3(0.0f)) {}

    std::int32_t WorldNum;
    // True gives the item, false takes it.
    bool ForHero;
    std::int32_t InventoryIndex;
    glm::vec3 Position;
    // Whose inventory changes.
    HeroTypes HeroType;
};
