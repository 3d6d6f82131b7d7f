/*
 * Declares the fields and look of each entry kind and answers lookups from the resulting table.
 * All has MakeKinds build the table on its first call, with small helpers supplying the field
 * lists and looks that several kinds share, and Find searches what All returns. Kinds refer to one
 * another by plain name, so renaming one also means changing each Ref that names it.
 */
#include "level/data/LevelKinds.h"

#include <algorithm>

namespace {

using F = LevelField;
using T = LevelField::Type;
using Shape = LevelKindLook::Shape;

// Shared by taskPoint and townsperson, so a look added here becomes a valid choice for both.
const std::vector<std::string> kLooks{"none", "up",       "upRight", "right", "rightDown",
                                      "down", "downLeft", "left",    "leftUp"};
// The meshes a decoration may choose. The chosen text is itself the mesh name, with no mapping in
// between, so each entry here has to be a name the maze builder can draw.
const std::vector<std::string> kMeshes{
    "road",   "house", "tree", "fence", "water", "grass",  "pavement",  "flag",
    "person", "stone", "cube", "farm",  "mill",  "market", "battalion", "cityhall"};

// The empty mesh field makes MeshOf return this mesh whatever the entry holds.
LevelKindLook Marker(std::string mesh) {
    return {Shape::Marker, std::move(mesh), {}, {}};
}

// Here the name selects one of the builder's own pieces rather than a mesh, so it need not match
// the kind: a trap uses "thorns" and a checkpoint "stop".
LevelKindLook Piece(std::string piece) {
    return {Shape::Piece, std::move(piece), {}, {}};
}

// Shared by the three door kinds, so a field added here reaches them all; they differ in name and
// look. The links list may be left out or hold up to two items, but an item that is given needs
// both its checkpoint and its direction.
std::vector<LevelField> DoorFields() {
    return {
        F::Req("at", T::Point), F::Opt("yaw", T::Number),
        F::Opt("model", T::Text).Choice({"door", "rubble"}),
        F::List("links", 2,
                {F::Req("checkpoint", T::Text).Ref("checkpoint"), F::Req("dir", T::ExitDirection),
                 F::Opt("stateOpen", T::Bool), F::Opt("deactivate", T::Bool)})};
}

std::vector<LevelField> AtOnly() {
    return {F::Req("at", T::Point)};
}

// Each row follows the member order of LevelKind: name, fields, look. Choices are written as text
// even for whole numbers, as with "5", "15" and "30" for the seconds of a timeBonus. Every kind
// except road and group requires an "at" point. A decoration can leave its default mesh empty
// because its mesh field is required and supplies the name.
std::vector<LevelKind> MakeKinds() {
    return {
        {"hero",
         {F::Req("hero", T::Integer).Choice({"1", "2"}), F::Req("at", T::Point),
          F::Req("exits", T::Exits), F::Opt("current", T::Bool), F::Opt("speed", T::Number)},
         {Shape::Marker, "heroRich", "hero", {{"2", "heroJack"}}}},
        {"road",
         {F::Req("from", T::Point), F::Req("to", T::Point), F::Opt("width", T::Number)},
         {Shape::Span, "road", {}, {}}},
        {"checkpoint",
         {F::Req("at", T::Point), F::Req("exits", T::Exits), F::Opt("active", T::Bool)},
         Piece("stop")},
        {"taskPoint",
         {F::Req("at", T::Point), F::Req("task", T::Integer).Task(), F::Opt("reaction", T::Bool),
          F::Opt("look", T::Text).Choice(kLooks)},
         Marker("flag")},
        {"signPoint", {F::Req("at", T::Point), F::Opt("sign", T::Integer)}, Marker("flag")},
        {"door", DoorFields(), Piece("door")},
        {"questDoor", DoorFields(), Marker("door")},
        {"questDoorOpenOnly", DoorFields(), Marker("door")},
        {"groundButton",
         {F::Req("at", T::Point), F::List("doors", 3,
                                          {F::Req("door", T::Text).Ref("door"),
                                           F::Opt("time", T::Number), F::Opt("close", T::Bool)})},
         Piece("doorButton")},
        {"jumpButton",
         {F::Req("at", T::Point),
          F::List("pads", 3, {F::Req("pad", T::Text).Ref("jumpPad"), F::Req("dir", T::Direction)})},
         Piece("jumperButton")},
        {"jumpPad",
         {F::Req("at", T::Point), F::Req("dir", T::Direction), F::Opt("active", T::Bool)},
         Piece("jumper")},
        {"exit", AtOnly(), Marker("exit")},
        {"key", AtOnly(), Marker("key")},
        {"coin", AtOnly(), Marker("coin")},
        {"timeBonus",
         {F::Req("at", T::Point), F::Opt("seconds", T::Integer).Choice({"5", "15", "30"})},
         Marker("bonus")},
        {"item", {F::Req("at", T::Point), F::Req("item", T::Integer)}, Marker("item")},
        {"tutorial", {F::Req("at", T::Point), F::Req("step", T::Integer)}, Marker("flag")},
        {"enemy",
         {F::Req("at", T::Point), F::Req("route", T::Route), F::Opt("speed", T::Number),
          F::Opt("groundTap", T::Bool), F::Opt("stopped", T::Bool), F::Opt("loser", T::Bool),
          F::Opt("heroForBow", T::Integer).Choice({"1", "2"})},
         Marker("enemy")},
        {"stoneStarter",
         {F::Req("at", T::Point), F::Req("dir", T::Direction), F::Opt("preStart", T::Number),
          F::Opt("interval", T::Number)},
         Marker("stone")},
        {"stoneCatcher", AtOnly(), Marker("water")},
        {"golem",
         {F::Req("at", T::Point), F::Opt("dir", T::Point), F::Opt("speed", T::Number)},
         Marker("golem")},
        {"golemTrigger",
         {F::Req("at", T::Point), F::Req("golem", T::Text).Ref("golem"), F::Opt("size", T::Point)},
         Marker("cube")},
        {"trap",
         {F::Req("at", T::Point), F::Opt("startOffset", T::Number), F::Opt("interval", T::Number)},
         Piece("thorns")},
        {"fire", AtOnly(), Marker("fire")},
        {"fiend", AtOnly(), Marker("enemy")},
        {"animal", AtOnly(), Marker("person")},
        {"decoration",
         {F::Req("at", T::Point), F::Req("mesh", T::Text).Choice(kMeshes), F::Opt("size", T::Point),
          F::Opt("height", T::Number), F::Opt("yaw", T::Number)},
         {Shape::Scaled, "", "mesh", {}}},
        // The closing direction is only used on the checkpoint the changer closes.
        {"heroChanger",
         {F::Req("at", T::Point), F::Req("exits", T::Exits),
          F::Opt("checkpoint", T::Text).Ref("checkpoint"),
          F::Opt("closeDir", T::ExitDirection).NeededWith("checkpoint"),
          F::Opt("deactivate", T::Bool), F::Opt("active", T::Bool)},
         Marker("flag")},
        {"townsperson",
         {F::Req("at", T::Point), F::Req("perc", T::Integer),
          F::Opt("look", T::Text).Choice(kLooks), F::Opt("yaw", T::Number)},
         Marker("person")},
        {"group", {F::Req("episodes", T::IntList)}, {Shape::Hidden, "", {}, {}}},
    };
}

}  // namespace

const std::vector<LevelKind>& LevelKinds::All() {
    // The table is never modified or rebuilt, so pointers into it stay valid while the program
    // runs. MakeKinds copies kLooks and kMeshes, so the first call has to come after those globals
    // are initialised, not from another file's static initialiser.
    static const std::vector<LevelKind> kinds = MakeKinds();
    return kinds;
}

const LevelKind* LevelKinds::Find(const std::string& name) {
    const auto& kinds = All();
    // Names are compared exactly, including case, and the first match wins, so a second row with
    // the same name could never be found.
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [&](const LevelKind& kind) { return kind.name == name; });
    // Points into the shared table, so callers must not delete it, and must check for null when
    // the name comes from a file.
    return found != kinds.end() ? &*found : nullptr;
}
