/*
 * Holds the fixed table that ties a piece's name to the builder's template and placer, and looks
 * pieces up in it by name. Kind goes the other way, from a piece to the level kind that is shown
 * with it.
 */
#include "tools/MazePiece.h"

#include <algorithm>
#include <stdexcept>

#include "level/data/LevelKinds.h"

// Built once and never changed, so pointers and references handed out by Find and Named stay
// valid.
const std::vector<MazePiece>& MazePiece::All() {
    using B = ObjectBuilderScript;
    static const std::vector<MazePiece> pieces{
        {"stop", "StopPoint_", &B::StopPref, &B::PlacerStops, B::kStopHeight, false},
        {"door", "Door_", &B::DoorPref, &B::PlacerDoors, B::kDoorHeight, true},
        {"jumper", "Jumper_", &B::JumperPref, &B::PlacerButtons, B::kJumperHeight, false},
        {"thorns", "Thorns_", &B::ThornsPref, &B::PlacerObstacles, 0.0f, false},
        {"doorButton", "BtnDoor_", &B::BtnDoorPref, &B::PlacerButtons, 0.0f, false},
        {"jumperButton", "BtnJumper_", &B::BtnJumperPref, &B::PlacerButtons, 0.0f, false},
    };
    return pieces;
}

const MazePiece* MazePiece::Find(const std::string& name) {
    const auto& pieces = All();
    const auto found = std::find_if(pieces.begin(), pieces.end(),
                                    [&](const MazePiece& piece) { return piece.name == name; });
    return found != pieces.end() ? &*found : nullptr;
}

const MazePiece& MazePiece::Named(const std::string& name) {
    return *Find(name);
}

// For looks of shape Piece the mesh field holds a piece name, not a mesh. The first kind that
// matches is taken.
const LevelKind& MazePiece::Kind() const {
    for (const LevelKind& kind : LevelKinds::All()) {
        if (kind.look.shape == LevelKindLook::Shape::Piece && kind.look.mesh == name) {
            return kind;
        }
    }
    throw std::logic_error("the maze piece \"" + name + "\" shows no level kind");
}
