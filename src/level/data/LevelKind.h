// One kind of level entry ("checkpoint", "door", "enemy"...), declared once: the fields a file
// may give it with their defaults, which the loader checks and the builders read, how the maze
// builder draws it, what the walkthrough bot reads of it in the built level, and its line in
// the format description. How the game builds it into the level scene is bound to the kind's
// name in the app (LevelKindBuilds), which alone may reach the game's components; this
// description stays plain data below them all.
#pragma once

#include <string>
#include <vector>

#include "level/data/LevelField.h"
#include "level/data/LevelKindLook.h"

struct LevelKind {
    // What a built entry of the kind is to a way through the maze, as the walkthrough bot reads
    // the scene: nothing, a checkpoint a hero stops and turns at, or a jump pad that throws him
    // on the way it faces.
    enum class Way { None, Checkpoint, JumpPad };

    std::string name;
    std::vector<LevelField> fields;
    LevelKindLook look;
    Way way = Way::None;
    // What the format description adds after the kind's fields (empty: nothing).
    std::string note;
};
