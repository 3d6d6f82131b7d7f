// The maze builder as a scene: reads the keyboard and mouse, moves the cursor and the view,
// places the chosen tool of the palette, deletes, moves and copies what lies under the cursor,
// undoes and redoes every change of the run, checks the level live, saves it and quits;
// shows the help, the palette and the status.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "tools/MazeChecks.h"
#include "tools/MazeLevelFile.h"
#include "tools/MazePalette.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
class UiImage;
class UiText;
}  // namespace engine
class ObjectBuilderScript;

class MazeEditor : public engine::Component {
public:
    using Tool = MazePalette::Tool;

    ObjectBuilderScript* Builder = nullptr;
    engine::Camera* Eye = nullptr;
    engine::GameObject* HelpPanel = nullptr;
    engine::GameObject* Others = nullptr;
    engine::UiText* StatusText = nullptr;
    engine::UiText* PaletteText = nullptr;
    engine::UiText* PropertiesText = nullptr;
    // One icon beside each line of the palette's group.
    std::vector<engine::UiImage*> PaletteIcons;

    // Starts a round of the level file it is given; the round's end comes back to the builder.
    using PlayTest = std::function<void(const std::filesystem::path&)>;

    // Builds the editor for `levelFile` into `scene`: the cursor, the town as the file has
    // it, the camera over the cursor and the help. A missing file is a new level made from
    // the template. Back from a play-test, the work, its history and the cursor are as they
    // were left. `play` is what P starts (none: P says it cannot).
    static void BuildScene(engine::Scene& scene, const std::filesystem::path& levelFile,
                           PlayTest play = {});

    MazeLevelFile& level() { return _level; }
    const std::vector<Tool>& tools() const { return _tools; }
    int toolIndex() const { return _tool; }
    const Tool& tool() const { return _tools[static_cast<std::size_t>(_tool)]; }
    const std::string& message() const { return _message; }
    // What the checks found in the level as it is now.
    const std::vector<MazeChecks::Finding>& findings() const { return _findings; }
    // The entries under the cursor, by their place in the level.
    std::vector<std::size_t> Selection() const;

    void Update() override;

private:
    // A change of the level: the entries as they were, kept for undo.
    void Change(const std::string& what);
    void HandleKeys();
    void HandleEditKeys();
    // A click puts the cursor on the cell under the pointer; a drag pans the view.
    void HandleMouse();
    void Place();
    void Undo();
    void Redo();
    void Delete();
    // M carries the selection to where the cursor goes next; C carries a copy of it.
    void Carry(bool copy);
    void Drop();
    void NextFinding();
    // The entry the property panel shows: the first under the cursor that is not a road.
    std::optional<std::size_t> Selected() const;
    // V: the chosen field of the selection to its next value picked from the level.
    void NextValue();
    void ShowProperties();
    // P: the level as it is now, with the hero at the cursor, played in the game.
    void PlayHere();
    // Keeps the work for the return from a play-test, and takes it back on the return.
    void Keep() const;
    void Resume();
    void Save();
    void Quit();
    // Draws every entry again from the level, after a change the builder did not draw.
    void Redraw();
    void Recheck();
    // Puts the camera over the cursor (or over the whole level), looking down the maze's Up.
    void Follow();
    void ShowStatus();
    void ShowPalette();

    struct Carried {
        std::vector<std::size_t> entries;
        glm::vec2 from{0.0f};
        bool copy = false;
    };

    PlayTest _play;
    MazeLevelFile _level;
    std::vector<Tool> _tools;
    int _tool = 0;
    // The property panel's chosen field (N steps through them).
    std::size_t _field = 0;
    std::string _message;
    std::vector<MazeLevelFile::Json> _undo;
    std::vector<MazeLevelFile::Json> _redo;
    std::vector<MazeChecks::Finding> _findings;
    std::size_t _nextFinding = 0;
    std::optional<Carried> _carried;
    bool _quitAsked = false;
    bool _farView = false;
    bool _overview = false;
    // The view's height, as a share of the near or far one.
    float _zoom = 1.0f;
    // How far a drag moved the view off the cursor, and the drag under way (where the pointer
    // went down, in interface units, and where it was last frame).
    glm::vec2 _pan{0.0f};
    std::optional<glm::vec2> _pressedAt;
    glm::vec2 _pointerWas{0.0f};
    bool _dragging = false;
};
