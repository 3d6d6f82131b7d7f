// One of the maze builder's placeable pieces (checkpoint, timed door, jump pad, thorns and the
// two buttons): the builder's template it is copied from, the placer it goes under, its height
// and the names new ones get. The level-entry kinds name the piece that shows them; the
// builder's operations and its view of an opened file both place pieces by this table.
#pragma once

#include <string>
#include <vector>

#include "level/data/LevelKind.h"
#include "tools/ObjectBuilderScript.h"

namespace engine {
class GameObject;
}

struct MazePiece {
    // As the kinds' looks name it.
    std::string name;
    // New pieces are called this followed by a number.
    std::string prefix;
    std::string ObjectBuilderScript::*pref;
    engine::GameObject* ObjectBuilderScript::*placer;
    float height;
    // Whether an entry's "yaw" turns the piece (the template's own turn taken off).
    bool turns;

    static const std::vector<MazePiece>& All();
    // The piece called `name`, or null.
    static const MazePiece* Find(const std::string& name);
    // The piece called `name`, which must be one of All().
    static const MazePiece& Named(const std::string& name);
    // The level-entry kind whose look this piece is; throws std::logic_error when none is
    // (every piece shows one kind, and a test keeps it so).
    const LevelKind& Kind() const;
};
