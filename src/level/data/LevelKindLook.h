// How the maze builder draws an entry of one kind while a level is edited: as one of its own
// placeable pieces, as a mesh marker, scaled or stretched from the entry's fields, or not at
// all. Plain data, so that the kinds can say it without knowing the builder's templates.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

struct LevelKindLook {
    enum class Shape {
        // Not drawn (entries that only group others).
        Hidden,
        // `mesh` at the entry's point, a little larger than life so it is easy to spot.
        Marker,
        // `mesh` at the entry's point, scaled by its "size" [x, z] and "height".
        Scaled,
        // `mesh` stretched over the straight piece from "from" to "to", "width" wide.
        Span,
        // The builder's own piece `mesh` names ("stop", "door", "jumper", "thorns",
        // "doorButton", "jumperButton"), set up from the entry as the builder places it.
        Piece
    };

    Shape shape = Shape::Marker;
    std::string mesh = "cube";
    // A field whose value picks the mesh instead: the mesh listed in `meshFor` for its value
    // (written as in the file), or when `meshFor` is empty the field's text itself.
    std::string meshField;
    std::map<std::string, std::string> meshFor;

    // The mesh for an entry's fields.
    std::string MeshOf(const nlohmann::json& entry) const;
};
