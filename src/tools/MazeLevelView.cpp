/*
 * Turns the level's entries into scene objects in one pass, followed by two finishing steps. The
 * pass creates pieces and plain meshes at once, but merely collects road exits by cell and doors
 * by entry. Pictures are placed afterwards, when each cell's exits are complete, and doors are
 * linked last, when the stops they name have been registered. PictureFor also serves callers
 * outside the pass and picks a template and turn by comparing exit strings.
 */
#include "tools/MazeLevelView.h"

#include <map>
#include <utility>
#include <vector>

#include "art/GroundLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "level/StopLogic.h"
#include "level/data/LevelData.h"
#include "level/data/LevelKinds.h"
#include "level/objects/DoorLogic.h"
#include "tools/MazeEditorPrefabs.h"
#include "tools/MazeGrid.h"
#include "tools/MazeLevelFile.h"
#include "tools/MazeNumbering.h"
#include "tools/MazePiece.h"
#include "tools/ObjectBuilderScript.h"

namespace {

using engine::GameObject;
using Json = MazeLevelFile::Json;
using Shape = LevelKindLook::Shape;

// A value of the wrong type counts as missing, here and in Number, so an odd entry falls back
// instead of throwing.
std::string Text(const Json& e, const char* key, const std::string& fallback = {}) {
    return e.contains(key) && e[key].is_string() ? e[key].get<std::string>() : fallback;
}

float Number(const Json& e, const char* key, float fallback) {
    return e.contains(key) && e[key].is_number() ? e[key].get<float>() : fallback;
}

// The entry's number `key`; when it has none, the default its kind declares, else `fallback`.
float Declared(const Json& e, const LevelKind* kind, const char* key, float fallback) {
    const LevelField* field = kind != nullptr ? LevelField::Named(kind->fields, key) : nullptr;
    return Number(
        e, key,
        field != nullptr && field->fallback.is_number() ? field->fallback.get<float>() : fallback);
}

// A missing or malformed point reads as (0, 0). It also reads sizes, so callers that need another
// default must test for the key themselves.
glm::vec2 At(const Json& e, const char* key = "at") {
    return MazeGrid::PointOf(e.contains(key) ? e[key] : Json()).value_or(glm::vec2(0.0f));
}

// Exactly one cell of pavement, 2 by 2, counts as blank. Larger pavements, and those without a
// size, are drawn as ordinary entries.
bool IsBlankCell(const Json& e) {
    return Text(e, "kind") == "decoration" && Text(e, "mesh") == "pavement" &&
           At(e, "size") == glm::vec2(MazeGrid::kStep);
}

// Lives for a single Run. It keeps pointers into the level's entries, so the entry list must not
// change while it works.
class View {
public:
    View(ObjectBuilderScript& builder, GameObject& others)
        : _b(builder), _others(others), _scene(builder.scene()) {}

    void Run();

private:
    using Cell = std::pair<float, float>;
    // The second ground coordinate becomes world z, and height becomes y. A null parent is passed
    // on as no parent.
    GameObject* Copy(const std::string& pref, glm::vec2 at, float height, float yaw,
                     GameObject* parent, float tilt = 0.0f) {
        return _scene.Instantiate(pref, {at.x, height, at.y},
                                  engine::Rotation::Euler(tilt, yaw, 0.0f),
                                  parent != nullptr ? &parent->transform() : nullptr);
    }
    using SetUp = void (View::*)(GameObject&, const Json&);
    // What a piece takes from its entry beyond its place, for the pieces that take more.
    static SetUp SetUpOf(const std::string& piece);

    void Name(GameObject* obj, const Json& e, std::size_t index);
    void Entry(const Json& e, std::size_t index);
    void Pictures();
    void Piece(const Json& e, std::size_t index, const std::string& piece);
    void SetUpStop(GameObject& obj, const Json& e);
    void SetUpDoor(GameObject& obj, const Json& e);
    void SetUpJumper(GameObject& obj, const Json& e);
    void Other(const Json& e, std::size_t index, const LevelKind* kind);
    void LinkDoors();

    ObjectBuilderScript& _b;
    GameObject& _others;
    engine::Scene& _scene;
    // Cells in the order they were first met; the map alone would give them sorted by coordinate.
    std::vector<Cell> _cellOrder;
    // Exits gathered for each cell centre. The keys are compared as exact floats, so road pieces
    // merge only when their centres are equal.
    std::map<Cell, std::string> _cells;
    // Stops by entry id, filled during the pass and read by LinkDoors.
    std::map<std::string, StopLogic*> _stops;
    std::vector<std::pair<DoorLogic*, const Json*>> _doors;
};

void View::Run() {
    const Json& entries = _b.Level->entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry(entries[i], i);
    }
    // Has to wait for the whole pass, since the pieces of one cell may lie anywhere in the list.
    Pictures();
    LinkDoors();
}

void View::Name(GameObject* obj, const Json& e, std::size_t index) {
    if (obj == nullptr) {
        return;
    }
    const std::string id = Text(e, "id");
    // Entries without an id are named by kind and one-based position, so a "tree" at index 3
    // becomes "tree #4". The name is set before numbering because the label's text is made from
    // it.
    obj->SetName(id.empty() ? Text(e, "kind") + " #" + std::to_string(index + 1) : id);
    if (!id.empty() && _b.Numbering != nullptr) {
        _b.Numbering->Add(*obj);
    }
}

void View::Entry(const Json& e, std::size_t index) {
    const LevelKind* kind = LevelKinds::Find(Text(e, "kind"));
    // The road test comes before the look of the kind, so a road entry that is not a cell piece
    // still falls through and is drawn as its kind says.
    if (auto road = MazeGrid::CellRoadOf(e)) {
        const Cell cell{road->at.x, road->at.y};
        if (_cells.count(cell) == 0) {
            _cellOrder.push_back(cell);
        }
        // A cell's road may be split over several entries: "UD" from a straight piece and "R" from
        // a half piece merge into "URD". Sorting gives one spelling to match against the pictures.
        _cells[cell] = MazeGrid::Sorted(_cells[cell] + road->exits);
    } else if (IsBlankCell(e)) {
        // The tilt of -90 degrees about x lays the upright picture flat on the ground.
        Copy(_b.SpriteLobNonePref, At(e), ObjectBuilderScript::kPictureHeight, 0.0f,
             _b.PlacerSpriteLobs, -90.0f);
    } else if (kind != nullptr && kind->look.shape == Shape::Piece) {
        Piece(e, index, kind->look.mesh);
    } else if (kind == nullptr || kind->look.shape != Shape::Hidden) {
        // An entry of unknown kind is still drawn, with a default look; only kinds marked Hidden
        // are left out.
        Other(e, index, kind);
    }
}

// Returns null for pieces that need no more than a place and a name, and the caller must test for
// it.
View::SetUp View::SetUpOf(const std::string& piece) {
    static const std::map<std::string, SetUp> setUps{
        {"stop", &View::SetUpStop}, {"door", &View::SetUpDoor}, {"jumper", &View::SetUpJumper}};
    const auto found = setUps.find(piece);
    return found != setUps.end() ? found->second : nullptr;
}

// The piece's record holds member pointers that say which of the builder's fields give the
// template and the placer. Yaw is read only for pieces that turn: a file yaw equal to
// kDoorModelYaw leaves the template unturned.
void View::Piece(const Json& e, std::size_t index, const std::string& name) {
    const MazePiece* piece = MazePiece::Find(name);
    if (piece == nullptr) {
        return;
    }
    // A door's template turns its model; the file gives the model's own yaw.
    const float yaw =
        piece->turns ? Number(e, "yaw", 0.0f) - MazeEditorPrefabs::kDoorModelYaw : 0.0f;
    GameObject* obj = Copy(_b.*piece->pref, At(e), piece->height, yaw, _b.*piece->placer);
    Name(obj, e, index);
    if (const SetUp setUp = SetUpOf(name); obj != nullptr && setUp != nullptr) {
        (this->*setUp)(*obj, e);
    }
}

void View::SetUpStop(GameObject& obj, const Json& e) {
    if (auto* stop = obj.GetComponent<StopLogic>()) {
        // A stop is active unless the file says false outright; a missing value counts as active.
        stop->IsActive = !e.contains("active") || e["active"] != false;
        MazeEditorPrefabs::SetExits(obj, Text(e, "exits"));
        // Registered under its id for LinkDoors; if an id occurs twice, the later stop takes its
        // place.
        _stops[Text(e, "id")] = stop;
    }
}

void View::SetUpDoor(GameObject& obj, const Json& e) {
    // A door may come before its stops in the file, so it is only noted here, with the address of
    // its entry.
    if (auto* door = obj.GetComponent<DoorLogic>()) {
        _doors.emplace_back(door, &e);
    }
}

void View::SetUpJumper(GameObject& obj, const Json& e) {
    MazeEditorPrefabs::ShowJumpDir(obj, LevelData::DirectionFromName(Text(e, "dir")));
}

void View::Pictures() {
    for (const Cell& cell : _cellOrder) {
        const auto picture = MazeLevelView::PictureFor(_b, _cells[cell]);
        // An empty path means that no picture fits these exits, and the cell is left without one.
        if (!picture.pref.empty()) {
            Copy(picture.pref, {cell.first, cell.second}, ObjectBuilderScript::kPictureHeight,
                 picture.yaw, _b.PlacerSpriteLobs, -90.0f);
        }
    }
}

// Entries the builder does not make: drawn as their kind's look says, on the ground.
void View::Other(const Json& e, std::size_t index, const LevelKind* kind) {
    const LevelKindLook look = kind != nullptr ? kind->look : LevelKindLook{};
    const std::string mesh = look.MeshOf(e);
    GameObject& obj = _scene.CreateObject("", &_others.transform());
    obj.AddComponent<engine::MeshRenderer>().mesh = mesh;
    if (look.shape == Shape::Span) {
        const glm::vec2 from = At(e, "from"), to = At(e, "to");
        // The width is added along both axes, so the box reaches half a width past each end. From
        // (0, 0) to (0, 24) with width 4 it measures 4 by 28 around (0, 12). The absolute value
        // lets the ends come in either order.
        const glm::vec2 span = glm::abs(to - from) + glm::vec2(Declared(e, kind, "width", 0.0f));
        const glm::vec2 mid = (from + to) * 0.5f;
        obj.transform().SetLocalPosition({mid.x, -0.01f, mid.y});
        obj.transform().SetLocalScale({span.x, 0.5f, span.y});
    } else if (look.shape == Shape::Scaled) {
        const glm::vec2 at = At(e), size = At(e, "size");
        // Flat ground lies in the game's layers, under the roads.
        obj.transform().SetLocalPosition({at.x, GroundLayers::Lift(mesh), at.y});
        // Without a size the mesh keeps a scale of 1, since At would have given zero and flattened
        // it.
        obj.transform().SetLocalScale({e.contains("size") ? size.x : 1.0f,
                                       Declared(e, kind, "height", 1.0f),
                                       e.contains("size") ? size.y : 1.0f});
    } else {
        const glm::vec2 at = At(e);
        obj.transform().SetLocalPosition({at.x, 0.0f, at.y});
        obj.transform().SetLocalScale(glm::vec3(mesh == "cube" ? 0.5f : 1.5f));
    }
    // Applied after the branches, so spans, scaled meshes and the rest all turn about their own
    // centre.
    obj.transform().SetLocalEulerAngles({0.0f, Declared(e, kind, "yaw", 0.0f), 0.0f});
    Name(&obj, e, index);
}

// The first link fills the door's fields numbered 1, the second those numbered 2, and further
// links are ignored.
void View::LinkDoors() {
    for (const auto& [door, e] : _doors) {
        if (!e->contains("links")) {
            continue;
        }
        const Json& links = (*e)["links"];
        for (std::size_t i = 0; i < links.size() && i < 2; ++i) {
            auto stop = _stops.find(Text(links[i], "checkpoint"));
            // An unknown checkpoint id gives a null reference, though the direction and flags of
            // that link are still set.
            StopLogic* ref = stop != _stops.end() ? stop->second : nullptr;
            const auto dir = LevelData::CheckpointDirectionFromName(Text(links[i], "dir"))
                                 .value_or(LevelCheckpointDirection::Up);
            // The two flags default in opposite ways: stateOpen is true unless the file says
            // false, deactivate is false unless it says true.
            const bool stateOpen =
                !links[i].contains("stateOpen") || links[i]["stateOpen"] != false;
            const bool deactivate =
                links[i].contains("deactivate") && links[i]["deactivate"] == true;
            (i == 0 ? door->CheckpointRef1 : door->CheckpointRef2) = ref;
            (i == 0 ? door->Checkpoint1DirOpen : door->Checkpoint2DirOpen) = dir;
            (i == 0 ? door->Checkpoint1StateOpen : door->Checkpoint2StateOpen) = stateOpen;
            (i == 0 ? door->DiactivatePoint1 : door->DiactivatePoint2) = deactivate;
        }
    }
}

}  // namespace

void MazeLevelView::Show(ObjectBuilderScript& builder, GameObject& others) {
    if (builder.Level != nullptr) {
        View(builder, others).Run();
    }
}

MazeLevelView::Picture MazeLevelView::PictureFor(const ObjectBuilderScript& builder,
                                                 const std::string& exits) {
    // One turn of the first template, two of the next and four of each other make 15 rows, as many
    // as there are non-empty sets of four exits.
    const Picture pictures[] = {
        {builder.SpriteLobFourPref, 0.0f},    {builder.SpriteLobDirectPref, 0.0f},
        {builder.SpriteLobDirectPref, 90.0f}, {builder.SpriteLobTurnPref, 0.0f},
        {builder.SpriteLobTurnPref, 90.0f},   {builder.SpriteLobTurnPref, 180.0f},
        {builder.SpriteLobTurnPref, -90.0f},  {builder.SpriteLobCrossPref, 0.0f},
        {builder.SpriteLobCrossPref, 90.0f},  {builder.SpriteLobCrossPref, 180.0f},
        {builder.SpriteLobCrossPref, -90.0f}, {builder.SpriteLobStopPref, 0.0f},
        {builder.SpriteLobStopPref, 90.0f},   {builder.SpriteLobStopPref, 180.0f},
        {builder.SpriteLobStopPref, -90.0f},
    };
    const std::string wanted = MazeGrid::Sorted(exits);
    for (const Picture& p : pictures) {
        // Compares the arms a template draws, after its turn, with the wanted exits. The match is
        // on whole strings, so both must be in the same letter order. The first fitting row wins.
        if (MazeGrid::Turned(MazeEditorPrefabs::PictureArms(p.pref), p.yaw) == wanted) {
            return p;
        }
    }
    return {};
}
