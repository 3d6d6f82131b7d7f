// The maze builder's templates: road pictures, checkpoint, jump pad, thorns, the two buttons
// and the timed door, drawn with the game's meshes and carrying the game's components
// (switched off: in the editor nothing runs, it is only laid out).
#pragma once

#include <string>

#include "level/HeroMoveDirection.h"

namespace engine {
class GameObject;
}

class MazeEditorPrefabs {
public:
    static constexpr const char* kSpriteLobDirect = "Editor/SpriteLobDirectPref";
    static constexpr const char* kSpriteLobTurn = "Editor/SpriteLobTurnPref";
    static constexpr const char* kSpriteLobCross = "Editor/SpriteLobCrossPref";
    static constexpr const char* kSpriteLobStop = "Editor/SpriteLobStopPref";
    static constexpr const char* kSpriteLobFour = "Editor/SpriteLobFourPref";
    static constexpr const char* kSpriteLobNone = "Editor/SpriteLobNonePref";
    static constexpr const char* kStop = "Editor/StopPref";
    static constexpr const char* kJumper = "Editor/JumperPref";
    static constexpr const char* kThorns = "Editor/ThornsPref";
    static constexpr const char* kBtnDoor = "Editor/BtnDoorPref";
    static constexpr const char* kBtnJumper = "Editor/BtnJumperPref";
    static constexpr const char* kDoor = "Editor/DoorPref";

    // Width of the road drawn on a picture; the picture itself is one 2 x 2 grid cell.
    static constexpr float kPictureRoadWidth = 1.2f;

    // The door model is turned this far inside its template, so that the door, unturned,
    // closes a corridor running Up and Down; the level file gives the model's own yaw.
    static constexpr float kDoorModelYaw = 90.0f;

    static void Register();
    // The road arms of a picture template as it lies unturned ("UD" for the straight one).
    static std::string PictureArms(const std::string& templatePath);
    // Sets the exits of a checkpoint made from the checkpoint template ("UR": Up and Right
    // open, the others closed) and shows them.
    static void SetExits(engine::GameObject& stop, const std::string& exits);
    // Turns a jump pad made from the pad template to face its direction.
    static void ShowJumpDir(engine::GameObject& pad, HeroMoveDirection dir);
};
