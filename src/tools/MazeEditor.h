// The maze builder as a scene: reads the keyboard, moves the cursor, places the chosen
// piece, takes placements back, saves the level file and quits; shows the help and status.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tools/MazeLevelFile.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
class UiText;
}  // namespace engine
class ObjectBuilderScript;

class MazeEditor : public engine::Component {
public:
    // One entry of the piece list: its operation and what it lays.
    struct Tool {
        const char* name;
        const char* description;
        void (ObjectBuilderScript::*place)();
    };
    static const std::vector<Tool>& Tools();

    ObjectBuilderScript* Builder = nullptr;
    engine::Camera* Eye = nullptr;
    engine::GameObject* HelpPanel = nullptr;
    engine::UiText* StatusText = nullptr;

    // Builds the editor for `levelFile` into `scene`: the cursor, the town as the file has
    // it, the camera over the cursor and the help. A missing file is a new, empty level.
    static void BuildScene(engine::Scene& scene, const std::filesystem::path& levelFile);

    MazeLevelFile& level() { return _level; }
    int toolIndex() const { return _tool; }
    const std::string& message() const { return _message; }

    void Update() override;

private:
    void HandleKeys();
    void Place();
    void Save();
    void Quit();
    // Puts the camera over the cursor, looking down the maze's Up direction.
    void Follow();
    void ShowStatus();

    MazeLevelFile _level;
    int _tool = 0;
    std::string _message;
    bool _quitAsked = false;
    bool _farView = false;
};
