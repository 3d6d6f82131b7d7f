/*
 * Registers a builder function under each template path, so that the maze editor can create its
 * pieces by name, and later adjusts the pieces that were made. Most templates pair a switched-off
 * game component with a "Look" child that holds the meshes, while the road pictures are plain
 * meshes generated from a string of arm letters. SetExits and ShowJumpDir work on finished objects
 * and find their parts by component type and child name, so the names used while building are part
 * of the contract.
 */
#include "tools/MazeEditorPrefabs.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Scene.h"
#include "level/StopLogic.h"
#include "level/objects/ButtonJumpLogic.h"
#include "level/objects/DoorLogic.h"
#include "level/objects/GroundButtonLogic.h"
#include "level/objects/JumperLogic.h"
#include "level/objects/LevelObjectHelpers.h"
#include "level/objects/TrapHlopLogic.h"
#include "tools/MazeGrid.h"
#include "tools/ObjectBuilderScript.h"

namespace {

using engine::GameObject;

// Looks are lifted a little above the road pictures, which top out at the ground (y = 0).
constexpr float kLift = 0.03f;
// SetExits chooses between the last two of these for a checkpoint's centre: kStopColor while at
// least one exit is open, kClosedColor when none is.
const glm::vec4 kExitColor{0.2f, 0.85f, 0.35f, 1.0f};
const glm::vec4 kStopColor{1.0f, 0.85f, 0.2f, 1.0f};
const glm::vec4 kClosedColor{0.9f, 0.25f, 0.2f, 1.0f};

// The single source for the pictures: Register draws the roads from these arms and PictureArms
// reports them, so what is shown and what is reported cannot drift apart. Letters must be U, R, D
// or L, since Picture looks up each one with at(), which throws on others.
const std::map<std::string, std::string>& ArmsTable() {
    static const std::map<std::string, std::string> table{
        {MazeEditorPrefabs::kSpriteLobDirect, "UD"}, {MazeEditorPrefabs::kSpriteLobTurn, "UL"},
        {MazeEditorPrefabs::kSpriteLobCross, "UDL"}, {MazeEditorPrefabs::kSpriteLobStop, "L"},
        {MazeEditorPrefabs::kSpriteLobFour, "URDL"}, {MazeEditorPrefabs::kSpriteLobNone, ""},
    };
    return table;
}

// Position, scale and yaw are local to the parent. The new object is returned so that callers can
// tint its mesh or switch it off.
GameObject& Piece(GameObject& parent, const std::string& name, const std::string& mesh,
                  glm::vec3 at, glm::vec3 scale, float yaw = 0.0f) {
    GameObject& obj = parent.scene().CreateObject(name, &parent.transform());
    obj.transform().SetLocalPosition(at);
    obj.transform().SetLocalScale(scale);
    obj.transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    obj.AddComponent<engine::MeshRenderer>().mesh = mesh;
    return obj;
}

// The object that carries a template's meshes, raised from the object's own height to the
// ground so that it shows over the road.
GameObject& Look(GameObject& root, float height) {
    GameObject& look = root.scene().CreateObject("Look", &root.transform());
    // The object's own height cancels out: an object standing at `height` shows its meshes at
    // height + 0.03 - height = 0.03.
    look.transform().SetLocalPosition({0.0f, kLift - height, 0.0f});
    return look;
}

// The component is present but disabled, so its fields can still be found and set, as SetExits
// does with StopLogic and ShowJumpDir with JumperLogic.
template <class T>
T& Inert(GameObject& root) {
    T& component = root.AddComponent<T>();
    component.SetEnabled(false);
    return component;
}

// A road picture: a pavement cell with a road out through each arm. The picture is laid
// down tilted (-90 about x) like a flat sprite; its "Flat" child undoes the tilt.
void Picture(GameObject& root, const std::string& arms) {
    GameObject& flat = root.scene().CreateObject("Flat", &root.transform());
    flat.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    const float cell = MazeGrid::kStep;
    Piece(flat, "Pavement", "pavement", {0.0f, 0.0f, 0.0f}, {cell, 0.5f, cell});
    const float width = MazeEditorPrefabs::kPictureRoadWidth;
    // For a cell of 2 and a width of 1.2 the length is 1.6 and the centre lies 0.2 out, so an arm
    // runs from -0.6 to 1.0. It covers the whole middle square and ends on the cell's edge, which
    // lets the arms of a bend or crossing meet without a notch.
    const float length = (cell + width) * 0.5f;
    const float centre = (cell - width) * 0.25f;
    // Yaw that turns the road's length, its local z, towards the exit: R is +z and needs none, U
    // is -x and needs -90.
    static const std::map<char, float> kFacing{
        {'U', -90.0f}, {'R', 0.0f}, {'D', 90.0f}, {'L', 180.0f}};
    for (char c : arms) {
        const glm::vec2 v = MazeGrid::Vector(c) * centre;
        // The 0.005 raises the road just above the pavement, so the two surfaces do not coincide.
        Piece(flat, std::string("Road") + c, "road", {v.x, 0.005f, v.y}, {width, 0.5f, length},
              kFacing.at(c));
    }
}

void Stop(GameObject& root) {
    Inert<StopLogic>(root);
    GameObject& look = Look(root, ObjectBuilderScript::kStopHeight);
    Piece(look, "Centre", "cube", {0.0f, 0.0f, 0.0f}, {0.6f, 0.05f, 0.6f})
        .GetComponent<engine::MeshRenderer>()
        ->color = kStopColor;
    // One marker for each direction, all switched off until SetExits opens some. SetExits finds
    // them by the path "Look/Exit" plus the letter, so a renamed child would be skipped without an
    // error.
    for (char c : std::string("URDL")) {
        const glm::vec2 v = MazeGrid::Vector(c) * 0.6f;
        // The longer side of 0.5 follows the exit's own axis: x for U and D, z for R and L.
        const bool alongX = v.x != 0.0f;
        GameObject& arrow =
            Piece(look, std::string("Exit") + c, "cube", {v.x, 0.0f, v.y},
                  alongX ? glm::vec3(0.5f, 0.05f, 0.2f) : glm::vec3(0.2f, 0.05f, 0.5f));
        arrow.GetComponent<engine::MeshRenderer>()->color = kExitColor;
        arrow.SetActive(false);
    }
}

void Door(GameObject& root) {
    Inert<DoorLogic>(root);
    GameObject& look = Look(root, ObjectBuilderScript::kDoorHeight);
    Piece(look, "Model", "door", {0.0f, 0.0f, 0.0f}, {2.2f, 1.6f, 1.0f},
          MazeEditorPrefabs::kDoorModelYaw);
}

}  // namespace

void MazeEditorPrefabs::Register() {
    for (const auto& [path, arms] : ArmsTable()) {
        engine::PrefabRegistry::Register(path,
                                         [arms = arms](GameObject& root) { Picture(root, arms); });
    }
    engine::PrefabRegistry::Register(kStop, Stop);
    engine::PrefabRegistry::Register(kDoor, Door);
    engine::PrefabRegistry::Register(kJumper, [](GameObject& root) {
        Inert<JumperLogic>(root);
        Piece(Look(root, ObjectBuilderScript::kJumperHeight), "Model", "jumppad", {},
              glm::vec3(1.6f));
    });
    engine::PrefabRegistry::Register(kThorns, [](GameObject& root) {
        Inert<TrapHlopLogic>(root);
        Piece(Look(root, 0.0f), "Model", "trap", {}, glm::vec3(2.0f));
    });
    engine::PrefabRegistry::Register(kBtnDoor, [](GameObject& root) {
        Inert<GroundButtonLogic>(root);
        Piece(Look(root, 0.0f), "Model", "button", {}, glm::vec3(2.0f));
    });
    // Shares the mesh and scale of the door button; the blue tint is what tells them apart.
    engine::PrefabRegistry::Register(kBtnJumper, [](GameObject& root) {
        Inert<ButtonJumpLogic>(root);
        Piece(Look(root, 0.0f), "Model", "button", {}, glm::vec3(2.0f))
            .GetComponent<engine::MeshRenderer>()
            ->color = {0.4f, 0.7f, 1.0f, 1.0f};
    });
}

// An unknown path gives an empty string, the same answer as for the empty-cell picture, so the
// result cannot tell the two apart.
std::string MazeEditorPrefabs::PictureArms(const std::string& templatePath) {
    auto found = ArmsTable().find(templatePath);
    return found == ArmsTable().end() ? std::string() : found->second;
}

// Letters missing from `exits` are closed, not left as they were: "UR" opens Up and Right and
// shuts Down and Left. An object without StopLogic is left untouched.
void MazeEditorPrefabs::SetExits(GameObject& stop, const std::string& exits) {
    StopLogic* logic = stop.GetComponent<StopLogic>();
    if (logic == nullptr) {
        return;
    }
    logic->CanMoveUp = exits.find('U') != std::string::npos;
    logic->CanMoveRight = exits.find('R') != std::string::npos;
    logic->CanMoveDown = exits.find('D') != std::string::npos;
    logic->CanMoveLeft = exits.find('L') != std::string::npos;
    for (char c : std::string("URDL")) {
        if (engine::Transform* arrow = stop.transform().Find(std::string("Look/Exit") + c)) {
            arrow->gameObject().SetActive(exits.find(c) != std::string::npos);
        }
    }
    // Runs after the flags are set, because the colour comes from CanMoveAnyDirections.
    if (engine::Transform* centre = stop.transform().Find("Look/Centre")) {
        centre->gameObject().GetComponent<engine::MeshRenderer>()->color =
            logic->CanMoveAnyDirections() ? kStopColor : kClosedColor;
    }
}

// The rotation is applied even when the object has no JumperLogic; only the stored direction
// depends on the component.
void MazeEditorPrefabs::ShowJumpDir(GameObject& pad, HeroMoveDirection dir) {
    if (auto* jumper = pad.GetComponent<JumperLogic>()) {
        jumper->JumpDir = dir;
    }
    pad.transform().SetRotation(LevelObjectHelpers::Facing(dir));
}
