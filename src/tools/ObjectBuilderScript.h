// The level designer's maze builder: a cursor on the 2-unit ground grid and one operation per
// road piece or object, each dropping the piece at the cursor (a road picture, and for every
// decision point a checkpoint with its exits set) and writing it into the level file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "tools/MazeEditorPrefabs.h"

namespace engine {
class GameObject;
}
class MarkerPointer;
class MazeLevelFile;
class MazeNumbering;
struct LevelField;
struct MazePiece;

class ObjectBuilderScript : public engine::Component {
public:
    // Heights of the placed objects.
    static constexpr float kPictureHeight = 0.0f;
    static constexpr float kStopHeight = -1.44f;
    static constexpr float kJumperHeight = -0.469f;
    static constexpr float kDoorHeight = 0.24f;
    static constexpr float kMarkerHeight = -2.0f;
    // How far a door's two checkpoints stand from it: a street's width, as the town has them.
    static constexpr float kDoorReach = 4.0f;

    // The cursor: x and z of the level grid.
    glm::vec2 Position{0.0f};
    // Parents of new road pictures, checkpoints, doors, jump pads and buttons, and thorns.
    engine::GameObject* PlacerSpriteLobs = nullptr;
    engine::GameObject* PlacerStops = nullptr;
    engine::GameObject* PlacerDoors = nullptr;
    engine::GameObject* PlacerButtons = nullptr;
    engine::GameObject* PlacerObstacles = nullptr;
    MarkerPointer* Marker = nullptr;
    // Templates, by registered path.
    std::string SpriteLobDirectPref = MazeEditorPrefabs::kSpriteLobDirect;
    std::string SpriteLobTurnPref = MazeEditorPrefabs::kSpriteLobTurn;
    std::string SpriteLobCrossPref = MazeEditorPrefabs::kSpriteLobCross;
    std::string SpriteLobStopPref = MazeEditorPrefabs::kSpriteLobStop;
    std::string SpriteLobFourPref = MazeEditorPrefabs::kSpriteLobFour;
    std::string SpriteLobNonePref = MazeEditorPrefabs::kSpriteLobNone;
    std::string StopPref = MazeEditorPrefabs::kStop;
    std::string JumperPref = MazeEditorPrefabs::kJumper;
    std::string ThornsPref = MazeEditorPrefabs::kThorns;
    std::string BtnDoorPref = MazeEditorPrefabs::kBtnDoor;
    std::string BtnJumperPref = MazeEditorPrefabs::kBtnJumper;
    std::string DoorPref = MazeEditorPrefabs::kDoor;
    // Where the placed pieces are written, and the labels that show their numbers.
    MazeLevelFile* Level = nullptr;
    MazeNumbering* Numbering = nullptr;

    // Moves the cursor (and its marker) by `step`.
    void MoveBy(glm::vec2 step);
    // A name like `id` (its number changed) that names nothing in the level yet.
    std::string FreeName(const std::string& id) const;

    void ChangePositionUp();
    void ChangePositionRight();
    void ChangePositionDown();
    void ChangePositionLeft();

    void LobDirectHorizontal();
    void LobDirectVertical();
    void LobNone();
    void LobFour();
    void LobRightDown();
    void LobUpRight();
    void LobUpLeft();
    void LobLeftDown();
    void LobCrossUp();
    void LobCrossRight();
    void LobCrossDown();
    void LobCrossLeft();
    void LobStopUp();
    void LobStopRight();
    void LobStopDown();
    void LobStopLeft();

    void PlaceJumper();
    void PlaceThorns();
    void PlaceDoorButton();
    void PlaceJumperButton();
    void PlaceDoorVert();
    void PlaceDoorHor();

    // Whether a road placed since the last call opened a neighbouring checkpoint's exits, so
    // that its look must be drawn again from the level.
    bool TakeReconnected();

    // Places an entry of `kind` at the cursor as the kinds declare it: its required fields
    // filled in from the level (the roads leading on, the nearest entry a reference may name,
    // the first task of the world), its optional ones left to their defaults. The view is
    // drawn again from the level afterwards.
    void PlaceKind(const std::string& kind);

    // The numbers the next checkpoint and the next other object get; shared by every
    // builder and started again at 0 when the editor is loaded.
    static int StopPointNum();
    static int JumpPointNum();
    static void ResetNumbers();

private:
    using Json = nlohmann::ordered_json;

    // The ways a level road leads on from the cursor.
    std::string OpenHere() const;
    // The entry of `kind` with an id nearest the cursor, or null.
    const Json* Nearest(const std::string& kind) const;
    // What a new entry gives the required field `field`; null when the level has nothing
    // it could name.
    Json ValueFor(const LevelField& field) const;
    void Reconnect(const std::string& arms);
    void Lob(const std::string& pref, float yaw, const std::string& exits);
    // Makes a checkpoint and its level entry; returns its name.
    std::string MakeCheckpoint(glm::vec2 at, const std::string& exits,
                               engine::GameObject** made = nullptr);
    // Places `piece` at the cursor under its next free name and writes its kind's entry with
    // `fields` added.
    engine::GameObject* PlacePiece(const MazePiece& piece, const Json& fields);
    engine::GameObject* CopyPiece(const MazePiece& piece, glm::vec2 at, float yaw);
    void PlaceDoor(glm::vec2 sideA, glm::vec2 sideB, float yaw, const char* dirA, const char* dirB);
    engine::GameObject* Copy(const std::string& pref, glm::vec2 at, float height, float yaw,
                             engine::GameObject* parent, float tilt = 0.0f);
    // The next number with `prefix` that names nothing in the level yet.
    std::string NextName(const std::string& prefix, int& counter);
    void Record(const Json& entry);

    bool _reconnected = false;
};
