// One kind of level entry ("checkpoint", "door", "enemy"...), declared once: the fields a file
// may give it, which the loader checks, and how the maze builder draws it. How the game builds
// it into the level scene is bound to the kind in the app's level builder, which alone may
// reach the game's components; this description stays plain data below them all.
#pragma once

#include <string>
#include <vector>

#include "level/data/LevelField.h"
#include "level/data/LevelKindLook.h"

struct LevelKind {
    std::string name;
    std::vector<LevelField> fields;
    LevelKindLook look;
};
