/*
 * Places maze pieces at a cursor, keeping the scene and the level file in step. Each public
 * operation picks a template, a turn and some exits and hands them to a shared routine, which
 * copies the template into the scene and passes an entry to Record(). PlaceKind() writes just the
 * entry. Names come from two counters in the game state, checked against the ids already in the
 * level. Level, Numbering and Marker may be null; the steps that need them are then skipped. Roads
 * must be recorded before neighbouring checkpoints are reconnected, because that step reads them
 * back from the level.
 */
#include "tools/ObjectBuilderScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "level/StopLogic.h"
#include "level/data/LevelData.h"
#include "level/data/LevelKinds.h"
#include "level/objects/DoorLogic.h"
#include "level/objects/JumperLogic.h"
#include "level/objects/MarkerPointer.h"
#include "state/GameState.h"
#include "state/TaskData.h"
#include "tools/MazeGrid.h"
#include "tools/MazeLevelFile.h"
#include "tools/MazeNumbering.h"
#include "tools/MazePiece.h"

using engine::GameObject;

// Counts checkpoints alone; all other named objects, doors included, draw on the counter below.
int ObjectBuilderScript::StopPointNum() {
    return GameState::Current().builder.stopPointNum;
}

int ObjectBuilderScript::JumpPointNum() {
    return GameState::Current().builder.jumpPointNum;
}

// Starting again at 0 does not produce duplicate names while a level is set, because NextName()
// steps over ids in use.
void ObjectBuilderScript::ResetNumbers() {
    GameState::Current().builder = {};
}

void ObjectBuilderScript::MoveBy(glm::vec2 step) {
    Position += step;
    if (Marker != nullptr) {
        Marker->SetPosition(Position);
    }
}

// Cuts the digits off the end and tries numbers from 1, so gaps are filled first: for "Coin_12"
// with Coin_1 taken, the result is "Coin_2". An id made up of digits leaves an empty base. The
// shared counters are not touched.
std::string ObjectBuilderScript::FreeName(const std::string& id) const {
    const std::string base = id.substr(0, id.find_last_not_of("0123456789") + 1);
    int number = 1;
    while (Level != nullptr && Level->HasId(base + std::to_string(number))) {
        ++number;
    }
    return base + std::to_string(number);
}

// On the grid up is negative x and right is positive z. With a step of 2, up from (4, 6) leads to
// (2, 6) and right leads to (4, 8).
void ObjectBuilderScript::ChangePositionUp() {
    MoveBy({-MazeGrid::kStep, 0.0f});
}
void ObjectBuilderScript::ChangePositionRight() {
    MoveBy({0.0f, MazeGrid::kStep});
}
void ObjectBuilderScript::ChangePositionDown() {
    MoveBy({MazeGrid::kStep, 0.0f});
}
void ObjectBuilderScript::ChangePositionLeft() {
    MoveBy({0.0f, -MazeGrid::kStep});
}

// A straight road leaves the hero nothing to decide, so it passes no exits and gets no checkpoint.
void ObjectBuilderScript::LobDirectHorizontal() {
    Lob(SpriteLobDirectPref, 90.0f, "");
}
void ObjectBuilderScript::LobDirectVertical() {
    Lob(SpriteLobDirectPref, 0.0f, "");
}
void ObjectBuilderScript::LobNone() {
    Lob(SpriteLobNonePref, 0.0f, "");
}
void ObjectBuilderScript::LobFour() {
    Lob(SpriteLobFourPref, 0.0f, "URDL");
}
// The bend's template joins up and left at yaw 0, and each 90 degrees turns it clockwise: 90 gives
// UR, 180 gives RD, -90 gives DL. Yaw and letters must be changed together, since the recorded
// roads follow the yaw and the checkpoint follows the letters.
void ObjectBuilderScript::LobRightDown() {
    Lob(SpriteLobTurnPref, 180.0f, "RD");
}
void ObjectBuilderScript::LobUpRight() {
    Lob(SpriteLobTurnPref, 90.0f, "UR");
}
void ObjectBuilderScript::LobUpLeft() {
    Lob(SpriteLobTurnPref, 0.0f, "UL");
}
void ObjectBuilderScript::LobLeftDown() {
    Lob(SpriteLobTurnPref, -90.0f, "DL");
}
// T-junctions are named for the arm between the two opposite ones. The template at yaw 0 has U, D
// and L, so 90 gives URL.
void ObjectBuilderScript::LobCrossUp() {
    Lob(SpriteLobCrossPref, 90.0f, "URL");
}
void ObjectBuilderScript::LobCrossRight() {
    Lob(SpriteLobCrossPref, 180.0f, "URD");
}
void ObjectBuilderScript::LobCrossDown() {
    Lob(SpriteLobCrossPref, -90.0f, "RDL");
}
void ObjectBuilderScript::LobCrossLeft() {
    Lob(SpriteLobCrossPref, 0.0f, "UDL");
}
// Dead ends are named for the closed side, opposite the one exit passed. The template at yaw 0
// opens left, and -90 turns that to down.
void ObjectBuilderScript::LobStopUp() {
    Lob(SpriteLobStopPref, -90.0f, "D");
}
void ObjectBuilderScript::LobStopRight() {
    Lob(SpriteLobStopPref, 0.0f, "L");
}
void ObjectBuilderScript::LobStopDown() {
    Lob(SpriteLobStopPref, 90.0f, "U");
}
void ObjectBuilderScript::LobStopLeft() {
    Lob(SpriteLobStopPref, 180.0f, "R");
}

void ObjectBuilderScript::PlaceJumper() {
    // A pad throws the hero along a road that leads on from it; idle would throw him nowhere.
    const std::string open = OpenHere();
    // With several roads open the first letter decides; with none the pad throws up.
    const char* dir = MazeGrid::NameOfLetter(open.empty() ? 'U' : open[0]);
    GameObject* pad = PlacePiece(MazePiece::Named("jumper"), {{"dir", dir}});
    // The level entry does not reach the copy already in the scene, so its component and its arrow
    // are set here as well. The copy or its component may be missing; the entry is written all the
    // same.
    if (auto* jumper = pad != nullptr ? pad->GetComponent<JumperLogic>() : nullptr) {
        jumper->JumpDir = LevelData::DirectionFromName(dir);
        MazeEditorPrefabs::ShowJumpDir(*pad, jumper->JumpDir);
    }
}

void ObjectBuilderScript::PlaceThorns() {
    PlacePiece(MazePiece::Named("thorns"), Json::object());
}

// A new button works the nearest door (or pad) of the level, so it is never saved unlinked
// when there is something to link; the designer may pick another in the property panel.
void ObjectBuilderScript::PlaceDoorButton() {
    const MazePiece& piece = MazePiece::Named("doorButton");
    Json fields = Json::object();
    // The id is read before PlacePiece() adds an entry, since the pointer leads into the level's
    // own list and may not survive a change to it. With no door in the level the button is written
    // without a link.
    if (const Json* door = Nearest(MazePiece::Named("door").Kind().name)) {
        fields["doors"] = Json::array({Json{{"door", (*door)["id"]}, {"time", 5}}});
    }
    PlacePiece(piece, fields);
}

void ObjectBuilderScript::PlaceJumperButton() {
    const MazePiece& piece = MazePiece::Named("jumperButton");
    Json fields = Json::object();
    if (const Json* pad = Nearest(MazePiece::Named("jumper").Kind().name)) {
        // The button turns the pad round, so pressing it changes where the pad throws.
        const char now = MazeGrid::LetterOfName(pad->value("dir", ""));
        // A pad throwing right gives R, turned to L, so the button sets it to left. A pad with no
        // direction that has a letter counts as D, and the button sets it to up.
        const char turned = MazeGrid::Turned(std::string(1, now == '\0' ? 'D' : now), 180.0f)[0];
        fields["pads"] =
            Json::array({Json{{"pad", (*pad)["id"]}, {"dir", MazeGrid::NameOfLetter(turned)}}});
    }
    PlacePiece(piece, fields);
}

// The first side lies below the door, so its way to the door is up; the second lies above and
// leads down. A door at (10, 6) gets checkpoints at (14, 6) and (6, 6).
void ObjectBuilderScript::PlaceDoorVert() {
    PlaceDoor({kDoorReach, 0.0f}, {-kDoorReach, 0.0f}, 0.0f, "up", "down");
}

// Here the first side lies to the right of the door, so its way to it is left.
void ObjectBuilderScript::PlaceDoorHor() {
    PlaceDoor({0.0f, kDoorReach}, {0.0f, -kDoorReach}, 90.0f, "left", "right");
}

// Writes an entry without copying anything into the scene; an unknown kind is ignored before a
// number is used up.
void ObjectBuilderScript::PlaceKind(const std::string& name) {
    const LevelKind* kind = LevelKinds::Find(name);
    if (kind == nullptr) {
        return;
    }
    std::string prefix = name;
    // The kind "coin" gives names such as "Coin_0". The cast to unsigned char is needed because
    // toupper is undefined for negative values.
    prefix[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(prefix[0])));
    Json entry{{"kind", name},
               {"id", NextName(prefix + "_", GameState::Current().builder.jumpPointNum)}};
    for (const LevelField& field : kind->fields) {
        if (!field.required) {
            continue;
        }
        // Null means the level holds nothing the field could name, so the field is left out rather
        // than written as null.
        if (Json value = ValueFor(field); !value.is_null()) {
            entry[field.name] = std::move(value);
        }
    }
    // The first hero of a level is the one the player leads.
    if (name == "hero" && Nearest("hero") == nullptr) {
        entry["current"] = true;
    }
    // Recorded after the hero test above; otherwise Nearest() could find this very entry and no
    // hero would be marked as current.
    Record(entry);
}

// Tries the sources from the most specific to the least: the place, the declared fallback, a
// reference, a task, a list of choices and finally the type. Moving a test changes what new
// entries start with.
ObjectBuilderScript::Json ObjectBuilderScript::ValueFor(const LevelField& field) const {
    using T = LevelField::Type;
    const std::string open = OpenHere();
    if (field.name == "at") {
        return MazeGrid::Point(Position);
    }
    if (!field.fallback.is_null()) {
        return field.fallback;
    }
    if (!field.ref.empty()) {
        // Of several kinds split by bars only the first is searched: "door|questDoor" looks for a
        // door. Without a bar the whole string is used.
        const Json* target = Nearest(field.ref.substr(0, field.ref.find('|')));
        return target != nullptr ? (*target)["id"] : Json();
    }
    if (field.namesTask) {
        const TaskData tasks;
        const int world = Level != nullptr ? Level->World() : 1;
        // The lowest task number with a model is taken; without a level the world counts as 1.
        for (int task = 0; task < TaskData::kWorld1TaskCount; ++task) {
            if (tasks.GetTaskModel(world, task) != nullptr) {
                return task;
            }
        }
        return Json();
    }
    if (!field.choices.empty()) {
        return field.type == T::Integer ? Json(std::stoi(field.choices.front()))
                                        : Json(field.choices.front());
    }
    // Exits take all the roads that lead on, while a direction takes the first of them. Where no
    // road leads on, exits become "R" and a direction becomes up.
    switch (field.type) {
        case T::Exits:
            return open.empty() ? "R" : open;
        case T::Direction:
        case T::ExitDirection:
            return MazeGrid::NameOfLetter(open.empty() ? 'U' : open[0]);
        case T::Route:
            return Json::array({"left", "right"});
        case T::IntList:
            return Json::array({1});
        case T::Integer:
        case T::Number:
            return 1;
        case T::Bool:
            return false;
        case T::Point:
            return MazeGrid::Point(Position);
        case T::Objects:
            return Json::array();
        case T::Text:
            break;
    }
    return "";
}

void ObjectBuilderScript::Lob(const std::string& pref, float yaw, const std::string& exits) {
    // A checkpoint opens only the ways a road really leads on; a piece dropped where no road
    // meets it yet keeps its own, for the roads the designer lays next.
    const std::string open = OpenHere();
    // A crossing passes "URDL"; where roads lead on only up and right, its checkpoint gets "UR".
    // The open ways were read before this piece's own roads are recorded, so they reflect what the
    // level already held.
    std::string stops;
    for (char c : exits) {
        if (open.find(c) != std::string::npos) {
            stops += c;
        }
    }
    if (stops.empty()) {
        stops = exits;
    }
    // The road pictures are the one kind of copy given a tilt; pieces placed through CopyPiece()
    // keep it at 0.
    Copy(pref, Position, kPictureHeight, yaw, PlacerSpriteLobs, -90.0f);
    // Pavement is written as a decoration one grid step wide each way. It passes no exits, so no
    // checkpoint follows.
    if (pref == SpriteLobNonePref) {
        Record({{"kind", "decoration"},
                {"at", MazeGrid::Point(Position)},
                {"mesh", "pavement"},
                {"size", MazeGrid::Point(glm::vec2(MazeGrid::kStep))},
                {"height", 0.1}});
    }
    // The arms come from the picture, turned by the same yaw, and not from the exits: a straight
    // road has arms but passes no exits.
    const std::string arms = MazeGrid::Turned(MazeEditorPrefabs::PictureArms(pref), yaw);
    for (const Json& road : MazeGrid::CellRoads(Position, arms)) {
        Record(road);
    }
    if (!stops.empty()) {
        MakeCheckpoint(Position, stops);
    }
    // Comes last because it looks for open ways in the level, which must already hold the roads
    // recorded above.
    Reconnect(arms);
}

// A road laid up to a junction's cell opens the junction's checkpoint that way, when its own
// piece has an arm there; its other exits stay as they are.
void ObjectBuilderScript::Reconnect(const std::string& arms) {
    if (Level == nullptr) {
        return;
    }
    // Works on a copy, which replaces the level's list in one go and only if some exit was added.
    Json entries = Level->entries();
    bool changed = false;
    for (char arm : arms) {
        // The neighbouring cell one step along the arm. Places are compared exactly, which relies
        // on pieces lying on the grid.
        const glm::vec2 cell = Position + MazeGrid::Vector(arm) * MazeGrid::kStep;
        std::string cellArms;
        for (const Json& e : entries) {
            if (const auto road = MazeGrid::CellRoadOf(e); road && road->at == cell) {
                cellArms += road->exits;
            }
        }
        const std::string open = MazeGrid::OpenExits(entries, cell);
        for (Json& e : entries) {
            const auto at = MazeGrid::PointOf(e.contains("at") ? e["at"] : Json());
            // The kind is tested before the exits are read, because operator[] on a changeable
            // object adds a missing key.
            if (e.value("kind", "") != "checkpoint" || !at || *at != cell ||
                !e["exits"].is_string()) {
                continue;
            }
            std::string exits = e["exits"].get<std::string>();
            for (char c : cellArms) {
                // An exit is added when the cell's own piece has that arm, a road leads on there
                // and the checkpoint lacks it. With exits "RL", arms "URL" and all three open, U
                // is added. Exits are not taken away here.
                if (open.find(c) != std::string::npos && exits.find(c) == std::string::npos) {
                    exits += c;
                    changed = true;
                }
            }
            e["exits"] = MazeGrid::Sorted(exits);
        }
    }
    if (changed) {
        Level->SetEntries(std::move(entries));
        _reconnected = true;
    }
}

// Reading the flag also clears it, so one change asks for one redraw and a second call returns
// false.
bool ObjectBuilderScript::TakeReconnected() {
    return std::exchange(_reconnected, false);
}

// Without a level the result is empty, which callers treat like a cell that no road meets.
std::string ObjectBuilderScript::OpenHere() const {
    return Level != nullptr ? MazeGrid::OpenExits(Level->entries(), Position) : std::string();
}

// The pointer leads into the level's entries and is good only until they change. Here the kind is
// one exact name, not a list split by bars.
const ObjectBuilderScript::Json* ObjectBuilderScript::Nearest(const std::string& kind) const {
    const Json* best = nullptr;
    float bestDistance = 0.0f;
    if (Level == nullptr) {
        return nullptr;
    }
    for (const Json& e : Level->entries()) {
        const auto at = MazeGrid::PointOf(e.contains("at") ? e["at"] : Json());
        if (e.value("kind", "") != kind || !e.contains("id") || !at) {
            continue;
        }
        const float distance = glm::distance(*at, Position);
        // The strict comparison keeps the earlier entry when two are equally near.
        if (best == nullptr || distance < bestDistance) {
            best = &e;
            bestDistance = distance;
        }
    }
    return best;
}

// The entry is written even if no object could be copied. The object is handed back through the
// last parameter, because a door needs its component as well as its name.
std::string ObjectBuilderScript::MakeCheckpoint(glm::vec2 at, const std::string& exits,
                                                GameObject** made) {
    const MazePiece& stop = MazePiece::Named("stop");
    const std::string name = NextName(stop.prefix, GameState::Current().builder.stopPointNum);
    GameObject* obj = CopyPiece(stop, at, 0.0f);
    if (obj != nullptr) {
        obj->SetName(name);
        MazeEditorPrefabs::SetExits(*obj, exits);
        if (Numbering != nullptr) {
            Numbering->Add(*obj);
        }
    }
    Record({{"kind", stop.Kind().name},
            {"id", name},
            {"at", MazeGrid::Point(at)},
            {"exits", MazeGrid::Sorted(exits)}});
    if (made != nullptr) {
        *made = obj;
    }
    return name;
}

// The piece stands unturned, and the result may be null. Given fields are written after the common
// ones, so a field with the same key replaces the common value.
GameObject* ObjectBuilderScript::PlacePiece(const MazePiece& piece, const Json& fields) {
    const std::string name = NextName(piece.prefix, GameState::Current().builder.jumpPointNum);
    GameObject* obj = CopyPiece(piece, Position, 0.0f);
    if (obj != nullptr) {
        obj->SetName(name);
        if (Numbering != nullptr) {
            Numbering->Add(*obj);
        }
    }
    Json full{{"kind", piece.Kind().name}, {"id", name}, {"at", MazeGrid::Point(Position)}};
    for (const auto& [key, value] : fields.items()) {
        full[key] = value;
    }
    Record(full);
    return obj;
}

void ObjectBuilderScript::PlaceDoor(glm::vec2 sideA, glm::vec2 sideB, float yaw, const char* dirA,
                                    const char* dirB) {
    // While the door is shut each checkpoint leads back along the corridor and into any road
    // meeting it there, so a hero who reaches the door can always turn back.
    auto closedExits = [&](glm::vec2 side, const char* towardDoor) {
        // For the side below an upright door the way to the door is U. Turned round it gives D; if
        // roads there open U and R, the U is erased and R and D remain.
        const char door = MazeGrid::LetterOfName(towardDoor);
        std::string exits = MazeGrid::Turned(std::string(1, door), 180.0f);
        if (Level != nullptr) {
            exits += MazeGrid::OpenExits(Level->entries(), Position + side);
        }
        exits.erase(std::remove(exits.begin(), exits.end(), door), exits.end());
        return MazeGrid::Sorted(exits);
    };
    // Both sets are worked out before the door's road is recorded, so they see just the roads that
    // were there already.
    const std::string exitsA = closedExits(sideA, dirA);
    const std::string exitsB = closedExits(sideB, dirB);
    // One road runs through the door from checkpoint to checkpoint, 8 units long with a reach of 4
    // each way.
    Record({{"kind", "road"},
            {"from", MazeGrid::Point(Position + sideA)},
            {"to", MazeGrid::Point(Position + sideB)},
            {"width", MazeGrid::Number(MazeGrid::kRoadWidth)}});
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    // The checkpoints are made before the door, whose entry and component both refer to them.
    const std::string nameA = MakeCheckpoint(Position + sideA, exitsA, &a);
    const std::string nameB = MakeCheckpoint(Position + sideB, exitsB, &b);
    const MazePiece& piece = MazePiece::Named("door");
    const std::string name = NextName(piece.prefix, GameState::Current().builder.jumpPointNum);
    GameObject* obj = CopyPiece(piece, Position, yaw);
    if (obj != nullptr) {
        obj->SetName(name);
        // The scene's door gets the same links as the entry. The direction lookups are
        // dereferenced unchecked, so the names must be real exit directions; both callers pass
        // literals.
        if (auto* door = obj->GetComponent<DoorLogic>()) {
            door->CheckpointRef1 = a != nullptr ? a->GetComponent<StopLogic>() : nullptr;
            door->Checkpoint1DirOpen = *LevelData::CheckpointDirectionFromName(dirA);
            door->CheckpointRef2 = b != nullptr ? b->GetComponent<StopLogic>() : nullptr;
            door->Checkpoint2DirOpen = *LevelData::CheckpointDirectionFromName(dirB);
        }
        if (Numbering != nullptr) {
            Numbering->Add(*obj);
        }
    }
    // The level stores the model's turn, while the scene copy gets the plain yaw. Adding 360
    // before the remainder keeps the result from going negative: a sum of -90 becomes 270.
    const float modelYaw = std::fmod(yaw + MazeEditorPrefabs::kDoorModelYaw + 360.0f, 360.0f);
    Record({{"kind", piece.Kind().name},
            {"id", name},
            {"at", MazeGrid::Point(Position)},
            {"yaw", MazeGrid::Number(modelYaw)},
            {"links", Json::array({Json{{"checkpoint", nameA}, {"dir", dirA}},
                                   Json{{"checkpoint", nameB}, {"dir", dirB}}})}});
}

// The table row holds pointers to members, so the template and the parent are taken from this
// builder and follow whatever it has set.
GameObject* ObjectBuilderScript::CopyPiece(const MazePiece& piece, glm::vec2 at, float yaw) {
    return Copy(this->*piece.pref, at, piece.height, yaw, this->*piece.placer);
}

// The second grid coordinate becomes the scene's z, and the height goes to y. A null parent is
// passed on as no parent transform.
GameObject* ObjectBuilderScript::Copy(const std::string& pref, glm::vec2 at, float height,
                                      float yaw, GameObject* parent, float tilt) {
    GameObject* obj =
        scene().Instantiate(pref, {at.x, height, at.y}, engine::Rotation::Euler(tilt, yaw, 0.0f),
                            parent != nullptr ? &parent->transform() : nullptr);
    return obj;
}

// Leaves the counter one past the number used. With the counter at 3 and that name taken, the
// result ends in 4 and the counter becomes 5. Prefixes sharing a counter therefore see gaps in
// their numbers.
std::string ObjectBuilderScript::NextName(const std::string& prefix, int& counter) {
    std::string name = prefix + std::to_string(counter);
    while (Level != nullptr && Level->HasId(name)) {
        name = prefix + std::to_string(++counter);
    }
    ++counter;
    return name;
}

// New entries all go through here, so without a level the pieces appear in the scene and nothing
// is stored. Changes to existing entries go through SetEntries() in Reconnect().
void ObjectBuilderScript::Record(const Json& entry) {
    if (Level != nullptr) {
        Level->Add(entry);
    }
}
