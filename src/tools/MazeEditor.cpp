#include "tools/MazeEditor.h"

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "level/objects/MarkerPointer.h"
#include "tools/MazeEditorPrefabs.h"
#include "tools/MazeGrid.h"
#include "tools/MazeLevelView.h"
#include "tools/MazeNumbering.h"
#include "tools/ObjectBuilderScript.h"

namespace {

using engine::GameObject;
using engine::KeyCode;

constexpr float kNearHeight = 18.0f;
constexpr float kFarHeight = 45.0f;
// How far the camera stands behind the cursor (along Down), per unit of height.
constexpr float kBehind = 0.35f;

const char* const kHelp =
    "Maze builder\n"
    "Arrows: move the cursor    Q / E: previous / next piece\n"
    "Space or Enter: place the piece    Backspace: take back the last placement\n"
    "S: save    Esc: quit    T: near / far view    I: hide this help";

GameObject& Ui(GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
    GameObject& obj = parent.scene().CreateObject(name, &parent.transform());
    auto& rect = obj.AddComponent<engine::UiRect>();
    rect.position = at;
    rect.size = size;
    return obj;
}

engine::UiText& Panel(GameObject& canvas, const std::string& name, glm::vec2 at, glm::vec2 size,
                      GameObject** panel = nullptr) {
    GameObject& back = Ui(canvas, name, at, size);
    auto& image = back.AddComponent<engine::UiImage>();
    image.color = {0.0f, 0.0f, 0.0f, 0.6f};
    image.raycastTarget = false;
    GameObject& label = Ui(back, "Text", {14.0f, 10.0f}, size - glm::vec2(28.0f, 20.0f));
    auto& text = label.AddComponent<engine::UiText>();
    text.fontSize = 21.0f;
    text.alignment = engine::TextAlign::UpperLeft;
    if (panel != nullptr) {
        *panel = &back;
    }
    return text;
}

// The cursor: a frame around the grid cell, drawn on the ground above the pictures.
MarkerPointer& MakeMarker(engine::Scene& scene) {
    GameObject& marker = scene.CreateObject("MarkerPointer");
    auto& pointer = marker.AddComponent<MarkerPointer>();
    GameObject& look = scene.CreateObject("Look", &marker.transform());
    look.transform().SetLocalPosition({0.0f, 0.08f - ObjectBuilderScript::kMarkerHeight, 0.0f});
    const float side = MazeGrid::kStep * 0.5f;
    const glm::vec3 bars[][2] = {{{-side, 0, 0}, {0.14f, 0.06f, 2.1f}},
                                 {{side, 0, 0}, {0.14f, 0.06f, 2.1f}},
                                 {{0, 0, -side}, {2.1f, 0.06f, 0.14f}},
                                 {{0, 0, side}, {2.1f, 0.06f, 0.14f}}};
    for (const auto& bar : bars) {
        GameObject& obj = scene.CreateObject("Bar", &look.transform());
        obj.transform().SetLocalPosition(bar[0]);
        obj.transform().SetLocalScale(bar[1]);
        auto& mesh = obj.AddComponent<engine::MeshRenderer>();
        mesh.mesh = "cube";
        mesh.color = {0.2f, 0.9f, 1.0f, 1.0f};
        mesh.castShadow = false;
    }
    return pointer;
}

}  // namespace

const std::vector<MazeEditor::Tool>& MazeEditor::Tools() {
    using B = ObjectBuilderScript;
    static const std::vector<Tool> tools{
        {"LobDirectHorizontal", "straight road, Left - Right", &B::LobDirectHorizontal},
        {"LobDirectVertical", "straight road, Up - Down", &B::LobDirectVertical},
        {"LobUpRight", "bend Up - Right, checkpoint", &B::LobUpRight},
        {"LobRightDown", "bend Right - Down, checkpoint", &B::LobRightDown},
        {"LobLeftDown", "bend Down - Left, checkpoint", &B::LobLeftDown},
        {"LobUpLeft", "bend Up - Left, checkpoint", &B::LobUpLeft},
        {"LobCrossUp", "T-junction Up, Right, Left, checkpoint", &B::LobCrossUp},
        {"LobCrossRight", "T-junction Up, Right, Down, checkpoint", &B::LobCrossRight},
        {"LobCrossDown", "T-junction Right, Down, Left, checkpoint", &B::LobCrossDown},
        {"LobCrossLeft", "T-junction Up, Down, Left, checkpoint", &B::LobCrossLeft},
        {"LobFour", "crossing, checkpoint", &B::LobFour},
        {"LobStopUp", "dead end, open Down, checkpoint", &B::LobStopUp},
        {"LobStopRight", "dead end, open Left, checkpoint", &B::LobStopRight},
        {"LobStopDown", "dead end, open Up, checkpoint", &B::LobStopDown},
        {"LobStopLeft", "dead end, open Right, checkpoint", &B::LobStopLeft},
        {"LobNone", "empty cell", &B::LobNone},
        {"PlaceJumper", "jump pad", &B::PlaceJumper},
        {"PlaceThorns", "thorns", &B::PlaceThorns},
        {"PlaceDoorButton", "ground button for doors", &B::PlaceDoorButton},
        {"PlaceJumperButton", "button that turns jump pads", &B::PlaceJumperButton},
        {"PlaceDoorVert", "timed door across an Up - Down corridor", &B::PlaceDoorVert},
        {"PlaceDoorHor", "timed door across a Left - Right corridor", &B::PlaceDoorHor},
    };
    return tools;
}

void MazeEditor::BuildScene(engine::Scene& scene, const std::filesystem::path& levelFile) {
    scene.BeginBuild();
    MazeEditorPrefabs::Register();
    ObjectBuilderScript::ResetNumbers();
    GameObject& root = scene.CreateObject("MazeBuilder");
    auto& builder = root.AddComponent<ObjectBuilderScript>();
    auto& editor = root.AddComponent<MazeEditor>();
    editor.Builder = &builder;
    builder.PlacerSpriteLobs = &scene.CreateObject("PlacerSpriteLobs");
    builder.PlacerStops = &scene.CreateObject("PlacerStops");
    builder.PlacerDoors = &scene.CreateObject("PlacerDoors");
    builder.PlacerButtons = &scene.CreateObject("PlacerButtons");
    builder.PlacerObstacles = &scene.CreateObject("PlacerObstacles");
    GameObject& others = scene.CreateObject("PlacerOthers");
    builder.Marker = &MakeMarker(scene);
    builder.Marker->SetPosition(builder.Position);

    GameObject& eye = scene.CreateObject("EditorCamera");
    editor.Eye = &eye.AddComponent<engine::Camera>();

    GameObject& canvas = scene.CreateObject("EditorUi");
    canvas.AddComponent<engine::UiCanvas>().sortingOrder = 10;
    auto& whole = canvas.AddComponent<engine::UiRect>();
    whole.size = {768.0f, 1280.0f};
    whole.fill = true;
    // The labels follow the 3D view, which covers the whole screen.
    GameObject& numbers = Ui(canvas, "Numbering", {0.0f, 0.0f}, {768.0f, 1280.0f});
    numbers.GetComponent<engine::UiRect>()->fill = true;
    auto& numbering = numbers.AddComponent<MazeNumbering>();
    numbering.Eye = editor.Eye;
    builder.Numbering = &numbering;
    Panel(canvas, "Help", {16.0f, 16.0f}, {736.0f, 150.0f}, &editor.HelpPanel).text = kHelp;
    editor.HelpPanel->GetComponent<engine::UiRect>()->anchor = {0.5f, 0.0f};
    editor.StatusText = &Panel(canvas, "Status", {16.0f, 1280.0f - 166.0f}, {736.0f, 150.0f});
    editor.StatusText->transform().parent()->gameObject().GetComponent<engine::UiRect>()->anchor = {
        0.5f, 1.0f};

    std::error_code ec;
    const bool existed = std::filesystem::exists(levelFile, ec);
    editor._level.Open(levelFile);
    builder.Level = &editor._level;
    MazeLevelView::Show(builder, others);
    editor._message = !editor._level.editable() ? editor._level.error() + " (read only)"
                      : existed                 ? "opened " + levelFile.string()
                                : "new level " + levelFile.string() + ", made on the first save";
    editor.Follow();
    editor.ShowStatus();
    scene.EndBuild();
}

void MazeEditor::Update() {
    HandleKeys();
    Follow();
    ShowStatus();
}

void MazeEditor::HandleKeys() {
    using engine::Input;
    if (Builder == nullptr) {
        return;
    }
    const std::pair<KeyCode, void (ObjectBuilderScript::*)()> moves[] = {
        {KeyCode::UpArrow, &ObjectBuilderScript::ChangePositionUp},
        {KeyCode::RightArrow, &ObjectBuilderScript::ChangePositionRight},
        {KeyCode::DownArrow, &ObjectBuilderScript::ChangePositionDown},
        {KeyCode::LeftArrow, &ObjectBuilderScript::ChangePositionLeft},
    };
    for (const auto& [key, move] : moves) {
        if (Input::GetKeyDown(key)) {
            (Builder->*move)();
        }
    }
    const int count = static_cast<int>(Tools().size());
    if (Input::GetKeyDown(KeyCode::Q)) {
        _tool = (_tool + count - 1) % count;
    }
    if (Input::GetKeyDown(KeyCode::E)) {
        _tool = (_tool + 1) % count;
    }
    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return)) {
        Place();
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        _message = Builder->Undo() ? "took back the last placement" : "nothing to take back";
    }
    if (Input::GetKeyDown(KeyCode::T)) {
        _farView = !_farView;
    }
    if (Input::GetKeyDown(KeyCode::I) && HelpPanel != nullptr) {
        HelpPanel->SetActive(!HelpPanel->activeSelf());
    }
    if (Input::GetKeyDown(KeyCode::S)) {
        Save();
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Quit();
    }
}

void MazeEditor::Place() {
    if (!_level.editable()) {
        _message = "read only: " + _level.error();
        return;
    }
    const Tool& tool = Tools()[static_cast<std::size_t>(_tool)];
    (Builder->*tool.place)();
    _quitAsked = false;
    _message = std::string("placed ") + tool.name;
}

void MazeEditor::Save() {
    _level.Save(_message);
    _quitAsked = false;
}

// Leaving with unsaved work needs a second Escape, so one stray key press loses nothing.
void MazeEditor::Quit() {
    if (_level.dirty() && !_quitAsked) {
        _quitAsked = true;
        _message = "unsaved changes: S saves, Esc again quits without saving";
        return;
    }
    engine::Application::Quit();
}

void MazeEditor::Follow() {
    if (Eye == nullptr || Builder == nullptr) {
        return;
    }
    const float height = _farView ? kFarHeight : kNearHeight;
    const glm::vec3 target{Builder->Position.x, 0.0f, Builder->Position.y};
    const glm::vec3 eye = target + glm::vec3(height * kBehind, height, 0.0f);
    Eye->transform().SetPosition(eye);
    Eye->transform().SetRotation(engine::Rotation::LookRotation(target - eye));
}

void MazeEditor::ShowStatus() {
    if (StatusText == nullptr || Builder == nullptr) {
        return;
    }
    const Tool& tool = Tools()[static_cast<std::size_t>(_tool)];
    auto coord = [](float v) { return MazeGrid::Number(v).dump(); };
    StatusText->text = "Piece " + std::to_string(_tool + 1) + "/" + std::to_string(Tools().size()) +
                       ": " + tool.name + " - " + tool.description + "\nCursor x " +
                       coord(Builder->Position.x) + ", z " + coord(Builder->Position.y) +
                       "    entries " + std::to_string(_level.size()) +
                       (_level.dirty() ? "    (unsaved)" : "") + "\n" + _message;
}
