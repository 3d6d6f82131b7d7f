// The registry of level-entry kinds: every kind a level file may hold, each declared once
// (fields and maze look). The loader checks entries against it, the level builder builds
// each kind it lists, and the maze builder draws them by it. The table is made once, on
// first use, and never changes afterwards.
#pragma once

#include <string>
#include <vector>

#include "level/data/LevelKind.h"

class LevelKinds {
public:
    // Every kind, in the order the format describes them.
    static const std::vector<LevelKind>& All();
    // The kind named `name`, or null when no kind has that name.
    static const LevelKind* Find(const std::string& name);
};
