/*
 * Runs the maze builder: a cursor, a camera and text panels over the JSON entries of one level
 * file. Each frame handles the keys, then the mouse, then moves the camera and rewrites the
 * panels. An edit first stores the old entries through Change, then replaces or extends them,
 * redraws the pictures where needed and checks the level again; the entries are the truth and the
 * scene objects are a view of them. A play-test is bridged by Keep and Resume, which pass the work
 * through a Session held by the game state.
 */
#include "tools/MazeEditor.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/ScreenLayout.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "level/data/LevelField.h"
#include "level/objects/MarkerPointer.h"
#include "state/GameState.h"
#include "state/RuvaLife.h"
#include "tools/MazeEditorPrefabs.h"
#include "tools/MazeGrid.h"
#include "tools/MazeLevelView.h"
#include "tools/MazeNumbering.h"
#include "tools/MazeProperties.h"
#include "tools/ObjectBuilderScript.h"

namespace {

using engine::GameObject;
using engine::KeyCode;

// Camera heights for the near and the far view, before the zoom factor is applied.
constexpr float kNearHeight = 18.0f;
constexpr float kFarHeight = 45.0f;
// How far the camera stands behind the cursor (along Down), per unit of height.
constexpr float kBehind = 0.35f;
// The palette's lines are this far apart, and this many carry an icon.
constexpr float kPaletteLine = 18.0f;
// Tools of a group beyond this many are still listed by name, but without an icon.
constexpr int kIconLines = 26;
// A pointer that moves this far (interface units) while held drags instead of clicking.
constexpr float kDragStart = 12.0f;
// The town's streets are this wide and its checkpoints stand on this grid.
constexpr float kGridStep = 4.0f;
const glm::vec4 kGridLine{0.34f, 0.52f, 0.26f, 1.0f};

// The keys named here are handled in HandleKeys and HandleEditKeys, so a changed key has to be
// changed in both places.
const char* const kHelp =
    "Maze builder\n"
    "Arrows: cursor   Q / E: previous / next tool   G or Tab: next group\n"
    "Space / Enter: place   Del / X: delete here   M: move here   C: copy here\n"
    "Z or Backspace: undo   Y: redo   F: next fault   S: save   Esc: quit\n"
    "N / V: next field / value   P: play from here   T: near / far   O: whole level\n"
    "- / =: zoom   mouse: click puts the cursor, drag pans   I: hide the panels";

GameObject& Ui(GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
    GameObject& obj = parent.scene().CreateObject(name, &parent.transform());
    auto& rect = obj.AddComponent<engine::UiRect>();
    rect.position = at;
    rect.size = size;
    return obj;
}

// Returns the text, not the dark background around it; callers reach the background as the text's
// parent or through `panel`. The label is inset by 14 and 10 on both sides, so a panel of 300 by
// 500 holds a text area of 272 by 480.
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
    // The offset takes kMarkerHeight away again, so the frame lies at 0.08 when the marker itself
    // stands at that height.
    look.transform().SetLocalPosition({0.0f, 0.08f - ObjectBuilderScript::kMarkerHeight, 0.0f});
    const float side = MazeGrid::kStep * 0.5f;
    // Each pair is a bar's centre and its size: the first two bars run along z, the last two along
    // x, half a step from the centre.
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

// A lawn under the whole level and lines every street width, so that a new level has ground
// and every piece a place on the town's grid.
void MakeGround(engine::Scene& scene, const MazeLevelFile& level) {
    // The bounds are read once while the scene is built, so the lawn does not grow with entries
    // added later; the margin leaves room around them.
    const auto [low, high] = level.Bounds();
    const float margin = 24.0f;
    // Rounding outwards keeps the lawn's edges on the grid: a low x of 5 less the margin is -19,
    // which goes down to -20.
    const glm::vec2 from = glm::floor((low - margin) / kGridStep) * kGridStep;
    const glm::vec2 to = glm::ceil((high + margin) / kGridStep) * kGridStep;
    GameObject& ground = scene.CreateObject("EditorGround");
    auto bar = [&](const std::string& name, glm::vec3 at, glm::vec3 size, glm::vec4 color,
                   const char* look = "cube") {
        GameObject& obj = scene.CreateObject(name, &ground.transform());
        obj.transform().SetLocalPosition(at);
        obj.transform().SetLocalScale(size);
        auto& mesh = obj.AddComponent<engine::MeshRenderer>();
        mesh.mesh = look;
        mesh.color = color;
        mesh.castShadow = false;
    };
    const glm::vec2 mid = (from + to) * 0.5f;
    const glm::vec2 span = to - from;
    bar("Lawn", {mid.x, -0.6f, mid.y}, {span.x, 0.5f, span.y}, glm::vec4(1.0f), "grass");
    for (float x = from.x; x <= to.x; x += kGridStep) {
        // Lines are shifted by half a step, so they run between the grid points and a checkpoint
        // on the grid stands in the middle of a square: the line for x = 0 is drawn at x = 2.
        bar("GridX", {x + kGridStep * 0.5f, -0.54f, mid.y}, {0.08f, 0.02f, span.y}, kGridLine);
    }
    for (float z = from.y; z <= to.y; z += kGridStep) {
        bar("GridZ", {mid.x, -0.54f, z + kGridStep * 0.5f}, {span.x, 0.02f, 0.08f}, kGridLine);
    }
}

// The builder's work while a play-test runs: the level's entries, the history and the cursor.
struct Session {
    std::filesystem::path file;
    // Set by Keep and cleared by Resume, so the kept work is taken up once.
    bool waiting = false;
    MazeLevelFile::Json entries;
    std::vector<MazeLevelFile::Json> undo;
    std::vector<MazeLevelFile::Json> redo;
    glm::vec2 cursor{0.0f};
    int tool = 0;
    bool dirty = false;
};

// The session lies outside the MazeEditor component, because BuildScene makes a new editor each
// time and its members start empty.
Session& TheSession() {
    return GameState::Current().Extension<Session>("builder.session");
}

// Where the designer starts: at the hero the player leads, else at the origin.
glm::vec2 StartPoint(const MazeLevelFile& level) {
    glm::vec2 start{0.0f};
    bool found = false;
    for (const auto& e : level.entries()) {
        const auto at = MazeGrid::PointOf(e.contains("at") ? e["at"] : MazeLevelFile::Json());
        // The first hero with a place is taken, and a later one replaces it if marked current.
        // With several marked, the last one wins.
        if (e.value("kind", "") == "hero" && at && (!found || e.value("current", false))) {
            start = *at;
            found = true;
        }
    }
    // The cursor has to start on a grid point, as the arrow keys and the selection work in cells
    // around it.
    return glm::round(start / MazeGrid::kStep) * MazeGrid::kStep;
}

}  // namespace

// Builds the scene in an order that matters: the placers and the marker exist before entries are
// shown, and the level is opened before the ground, the start point and the session are worked out
// from it. The pictures are drawn after Resume, so they show the kept entries and not those of the
// file.
void MazeEditor::BuildScene(engine::Scene& scene, const std::filesystem::path& levelFile,
                            PlayTest play) {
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
    editor.Others = &others;
    editor._play = std::move(play);
    editor._tools = MazePalette::Tools();
    builder.Marker = &MakeMarker(scene);
    builder.Marker->SetPosition(builder.Position);

    GameObject& eye = scene.CreateObject("EditorCamera");
    // Made before the numbering labels, which take a copy of this pointer.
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
    numbering.Reach = MazeGrid::kStep;
    builder.Numbering = &numbering;
    Panel(canvas, "Help", {16.0f, 16.0f}, {736.0f, 176.0f}, &editor.HelpPanel).text = kHelp;
    // The anchors tie the panels to the screen's edges, since the canvas fills the screen whatever
    // its shape.
    editor.HelpPanel->GetComponent<engine::UiRect>()->anchor = {0.5f, 0.0f};
    editor.PaletteText = &Panel(canvas, "Palette", {16.0f, 200.0f}, {300.0f, 500.0f});
    editor.PaletteText->fontSize = 18.0f;
    GameObject& palette = editor.PaletteText->transform().parent()->gameObject();
    for (int line = 1; line <= kIconLines; ++line) {
        GameObject& icon =
            Ui(palette, "Icon", {276.0f, 12.0f + kPaletteLine * static_cast<float>(line)},
               glm::vec2(kPaletteLine - 4.0f));
        auto& image = icon.AddComponent<engine::UiImage>();
        image.raycastTarget = false;
        editor.PaletteIcons.push_back(&image);
    }
    editor.PropertiesText = &Panel(canvas, "Properties", {452.0f, 200.0f}, {300.0f, 330.0f});
    editor.PropertiesText->fontSize = 18.0f;
    editor.PropertiesText->transform()
        .parent()
        ->gameObject()
        .GetComponent<engine::UiRect>()
        ->anchor = {1.0f, 0.0f};
    editor.StatusText = &Panel(canvas, "Status", {16.0f, 1280.0f - 206.0f}, {736.0f, 190.0f});
    editor.StatusText->transform().parent()->gameObject().GetComponent<engine::UiRect>()->anchor = {
        0.5f, 1.0f};

    std::error_code ec;
    // Asked before the level is opened, so the message can tell a found file from a new one. The
    // error code form reports a failure as "not there" instead of throwing.
    const bool existed = std::filesystem::exists(levelFile, ec);
    editor._level.Open(levelFile);
    builder.Level = &editor._level;
    MakeGround(scene, editor._level);
    builder.Position = StartPoint(editor._level);
    builder.Marker->SetPosition(builder.Position);
    // Runs after StartPoint, so that a cursor kept from a play-test replaces the hero's place.
    editor.Resume();
    MazeLevelView::Show(builder, others);
    editor._message = !editor._level.editable() ? editor._level.error() + " (read only)"
                      : existed                 ? "opened " + levelFile.string()
                                : "new level " + levelFile.string() + ", made on the first save";
    editor.Recheck();
    editor.Follow();
    editor.ShowStatus();
    RuvaLife::OnScreenLoaded();
    scene.EndBuild();
}

// Input comes before everything that shows it, so the labels, the camera and the texts all use
// this frame's cursor.
void MazeEditor::Update() {
    HandleKeys();
    HandleMouse();
    if (Builder->Numbering != nullptr) {
        Builder->Numbering->Focus = Builder->Position;
    }
    Follow();
    ShowStatus();
}

// The indices, in rising order, of the entries in the cursor's cell. They hold for the current
// entries; once those are replaced, an index may mean another entry.
std::vector<std::size_t> MazeEditor::Selection() const {
    std::vector<std::size_t> out;
    if (Builder == nullptr) {
        return out;
    }
    const auto& entries = _level.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MazeLevelFile::Json& e = entries[i];
        const auto at = MazeGrid::PointOf(e.contains("at") ? e["at"] : MazeLevelFile::Json());
        const auto cell = MazeGrid::CellRoadOf(e);
        // A road cell is measured at its own centre. An entry without a readable place is put far
        // outside the level, so it can't be selected.
        const glm::vec2 where = cell ? cell->at : at.value_or(glm::vec2(1.0e9f));
        // Both distances have to be strictly less than half a step, so a point exactly between two
        // cells belongs to neither.
        if (glm::all(glm::lessThan(glm::abs(where - Builder->Position),
                                   glm::vec2(MazeGrid::kStep * 0.5f)))) {
            out.push_back(i);
        }
    }
    return out;
}

// Has to be called before the entries are altered, because it stores them as they are now. A new
// change ends the redo list, whose states followed from the old course, and makes Escape ask
// again. The history holds whole copies of the entries, one for each change.
void MazeEditor::Change(const std::string& what) {
    _undo.push_back(_level.entries());
    _redo.clear();
    _quitAsked = false;
    _message = what;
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
        // Moving the cursor also ends the overview and drops the pan, which brings the camera back
        // to the cursor.
        if (Input::GetKeyDown(key)) {
            (Builder->*move)();
            _overview = false;
            _pan = glm::vec2(0.0f);
        }
    }
    const int count = static_cast<int>(_tools.size());
    if (Input::GetKeyDown(KeyCode::Q)) {
        // Adding count - 1 steps back without going below zero: with 10 tools, tool 0 leads to
        // tool 9.
        _tool = (_tool + count - 1) % count;
    }
    if (Input::GetKeyDown(KeyCode::E)) {
        _tool = (_tool + 1) % count;
    }
    if (Input::GetKeyDown(KeyCode::G) || Input::GetKeyDown(KeyCode::Tab)) {
        const std::string group = tool().group;
        // Looks ahead, wrapping round, for the next tool of another group. If all tools share one
        // group, the loop ends and the choice stays.
        for (int i = 1; i <= count; ++i) {
            if (_tools[static_cast<std::size_t>((_tool + i) % count)].group != group) {
                _tool = (_tool + i) % count;
                break;
            }
        }
    }
    if (Input::GetKeyDown(KeyCode::T)) {
        _farView = !_farView;
        _overview = false;
    }
    if (Input::GetKeyDown(KeyCode::O)) {
        _overview = !_overview;
    }
    if (Input::GetKeyDown(KeyCode::Minus)) {
        // A larger zoom value lifts the camera and so shows more: from 1 it goes to 1.25 and the
        // near height from 18 to 22.5. The limits are 8 and 0.25.
        _zoom = std::min(_zoom * 1.25f, 8.0f);
    }
    if (Input::GetKeyDown(KeyCode::Equals)) {
        _zoom = std::max(_zoom / 1.25f, 0.25f);
    }
    // I clears the view of the help, the palette and the property panel, and brings them back.
    if (Input::GetKeyDown(KeyCode::I) && HelpPanel != nullptr) {
        // The help panel's state decides for all three panels, so they can't get out of step. The
        // status panel stays visible.
        const bool show = !HelpPanel->activeSelf();
        HelpPanel->SetActive(show);
        for (engine::UiText* text : {PaletteText, PropertiesText}) {
            if (text != nullptr) {
                text->transform().parent()->gameObject().SetActive(show);
            }
        }
    }
    HandleEditKeys();
    if (Input::GetKeyDown(KeyCode::F)) {
        NextFinding();
    }
    if (Input::GetKeyDown(KeyCode::N)) {
        // Grows without a limit and is brought into range where it is used: a value of 7 on an
        // entry with 3 fields means field 1.
        ++_field;
    }
    // Tested here because NextValue does not ask whether the level may be changed.
    if (Input::GetKeyDown(KeyCode::V) && _level.editable()) {
        NextValue();
    }
    if (Input::GetKeyDown(KeyCode::P)) {
        PlayHere();
    }
    if (Input::GetKeyDown(KeyCode::S)) {
        Save();
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Quit();
    }
}

// Handles the keys that change the level. Undo and redo are missing from the read-only test:
// nothing reaches Change on such a level, so both histories are empty and the keys just say so.
void MazeEditor::HandleEditKeys() {
    using engine::Input;
    const bool edits = Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return) ||
                       Input::GetKeyDown(KeyCode::Delete) || Input::GetKeyDown(KeyCode::X) ||
                       Input::GetKeyDown(KeyCode::M) || Input::GetKeyDown(KeyCode::C);
    if (edits && !_level.editable()) {
        _message = "read only: " + _level.error();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return)) {
        Place();
    }
    if (Input::GetKeyDown(KeyCode::Delete) || Input::GetKeyDown(KeyCode::X)) {
        Delete();
    }
    if (Input::GetKeyDown(KeyCode::M) || Input::GetKeyDown(KeyCode::C)) {
        // While entries are carried, M and C both set them down. Whether they are moved or copied
        // was fixed by the key that picked them up.
        if (_carried) {
            Drop();
        } else {
            Carry(Input::GetKeyDown(KeyCode::C));
        }
    }
    if (Input::GetKeyDown(KeyCode::Backspace) || Input::GetKeyDown(KeyCode::Z)) {
        Undo();
    }
    if (Input::GetKeyDown(KeyCode::Y)) {
        Redo();
    }
}

void MazeEditor::HandleMouse() {
    using engine::Input;
    if (Eye == nullptr || Builder == nullptr) {
        return;
    }
    // In interface units, so the distance that starts a drag does not depend on the screen's
    // resolution.
    const glm::vec2 pointer = engine::ScreenLayout::ToCanvas(glm::vec2(Input::mousePosition()));
    if (Input::GetMouseButtonDown(0)) {
        _pressedAt = pointer;
        _pointerWas = pointer;
        _dragging = false;
    }
    // No press is being followed, so there is neither a drag nor a click to finish.
    if (!_pressedAt) {
        return;
    }
    // Once set, this stays until the button is released, so a drag that ends where it began does
    // not turn into a click.
    if (glm::distance(pointer, *_pressedAt) > kDragStart) {
        _dragging = true;
    }
    // Both pointer places are projected with the same camera, so their difference is the movement
    // over the ground. Either may be absent when the pointer does not meet the ground.
    const auto was = MazeNumbering::ToGround(*Eye, _pointerWas);
    const auto now = MazeNumbering::ToGround(*Eye, pointer);
    if (_dragging && was && now) {
        // The ground under the pointer stays under it.
        _pan += *was - *now;
        Follow();
    }
    _pointerWas = pointer;
    if (!Input::GetMouseButton(0)) {
        if (!_dragging && now) {
            // Keeps the point the camera looks at while the cursor jumps. With the cursor at 0 and
            // a pan of 3, a click that sets the cursor to 4 makes the pan -1, and the view stays
            // at 3.
            const glm::vec2 view = Builder->Position + _pan;
            Builder->Position = glm::round(*now / MazeGrid::kStep) * MazeGrid::kStep;
            // Position was set directly, so a move by nothing follows to run the builder's own
            // move handling; NextFinding and Resume do the same.
            Builder->MoveBy(glm::vec2(0.0f));
            _pan = view - Builder->Position;
        }
        _pressedAt.reset();
        _dragging = false;
    }
}

// A tool with a `place` method calls it on the builder, and the scene is redrawn if
// TakeReconnected then reports true. The other tools go through PlaceKind and a full redraw.
void MazeEditor::Place() {
    Change("placed " + tool().name);
    if (tool().place != nullptr) {
        (Builder->*tool().place)();
        if (Builder->TakeReconnected()) {
            Redraw();
        }
    } else {
        Builder->PlaceKind(tool().kind);
        Redraw();
    }
    Recheck();
}

void MazeEditor::Undo() {
    if (_undo.empty()) {
        _message = "nothing to take back";
        return;
    }
    // The present entries go to the redo list before SetEntries replaces them. Change is not used,
    // as it would store the state as a new step and empty the redo list.
    _redo.push_back(_level.entries());
    _level.SetEntries(std::move(_undo.back()));
    _undo.pop_back();
    _message = "took back the last change";
    Redraw();
    Recheck();
}

void MazeEditor::Redo() {
    if (_redo.empty()) {
        _message = "nothing to do again";
        return;
    }
    // The mirror of Undo: the state goes straight onto the undo list, so the steps left to redo
    // are kept.
    _undo.push_back(_level.entries());
    _level.SetEntries(std::move(_redo.back()));
    _redo.pop_back();
    _message = "did the change again";
    Redraw();
    Recheck();
}

// Removes all entries in the cursor's cell, roads included, as one step of the history.
void MazeEditor::Delete() {
    const std::vector<std::size_t> chosen = Selection();
    if (chosen.empty()) {
        _message = "nothing here to delete";
        return;
    }
    // Comes after the empty test, so a press on an empty cell adds no step to undo.
    Change("deleted " + std::to_string(chosen.size()) + " entries here");
    // Entries are copied into a new array because erasing one by one would shift the indices still
    // to be removed.
    MazeLevelFile::Json kept = MazeLevelFile::Json::array();
    const auto& entries = _level.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (std::find(chosen.begin(), chosen.end(), i) == chosen.end()) {
            kept.push_back(entries[i]);
        }
    }
    _level.SetEntries(std::move(kept));
    Redraw();
    Recheck();
}

// Picking up notes the chosen indices and the cursor's place. The level stays as it is until Drop,
// so this adds no step to undo.
void MazeEditor::Carry(bool copy) {
    std::vector<std::size_t> chosen = Selection();
    if (chosen.empty()) {
        _message = "nothing here to " + std::string(copy ? "copy" : "move");
        return;
    }
    _message = std::string(copy ? "copying " : "moving ") + std::to_string(chosen.size()) +
               " entries: go to the new place and press M or C";
    _carried = Carried{std::move(chosen), Builder->Position, copy};
}

void MazeEditor::Drop() {
    // Copied out before the reset, which destroys the stored value.
    const Carried carried = *_carried;
    _carried.reset();
    // All carried entries shift by the cursor's way since the pick-up, so they keep their places
    // relative to each other. Picked up at [4, 0] and dropped at [12, 4], an entry at [5, 0] lands
    // at [13, 4].
    const glm::vec2 by = Builder->Position - carried.from;
    Change(std::string(carried.copy ? "copied " : "moved ") +
           std::to_string(carried.entries.size()) + " entries");
    MazeLevelFile::Json entries = _level.entries();
    for (std::size_t index : carried.entries) {
        MazeLevelFile::Json moved = entries[index];
        // An entry may be placed by "at" or by the ends "from" and "to"; keys that are missing or
        // hold no point are left alone.
        for (const char* key : {"at", "from", "to"}) {
            if (auto point =
                    MazeGrid::PointOf(moved.contains(key) ? moved[key] : MazeLevelFile::Json())) {
                moved[key] = MazeGrid::Point(*point + by);
            }
        }
        // Links find entries by id, so a copy gets a name of its own, while a moved entry keeps
        // its id and the links to it.
        if (carried.copy && moved.contains("id") && moved["id"].is_string()) {
            moved["id"] = Builder->FreeName(moved["id"].get<std::string>());
        }
        if (carried.copy) {
            // Copies go to the end, which leaves the indices of the other carried entries right.
            entries.push_back(std::move(moved));
        } else {
            entries[index] = std::move(moved);
        }
    }
    _level.SetEntries(std::move(entries));
    Redraw();
    Recheck();
}

void MazeEditor::NextFinding() {
    if (_findings.empty()) {
        _message = "no faults found";
        return;
    }
    // The count wraps round: with 3 findings the fourth press shows the first again. Recheck sets
    // it back to 0, so after an edit the tour starts anew.
    const MazeChecks::Finding& f = _findings[_nextFinding++ % _findings.size()];
    Builder->Position = glm::round(f.at / MazeGrid::kStep) * MazeGrid::kStep;
    Builder->MoveBy(glm::vec2(0.0f));
    _overview = false;
    _pan = glm::vec2(0.0f);
    _message = MazeChecks::Describe(f);
}

// The first entry in the cell that is no road. Roads run under other entries and would otherwise
// take the selection from them.
std::optional<std::size_t> MazeEditor::Selected() const {
    for (std::size_t i : Selection()) {
        if (_level.entries()[i].value("kind", "") != "road") {
            return i;
        }
    }
    return std::nullopt;
}

void MazeEditor::NextValue() {
    const auto chosen = Selected();
    const auto fields = chosen ? MazeProperties::Fields(_level.entries()[*chosen])
                               : std::vector<const LevelField*>{};
    // Also covers a cell with no selection, and keeps the remainder below from dividing by zero.
    if (fields.empty()) {
        _message = "nothing here to set";
        return;
    }
    const LevelField& field = *fields[_field % fields.size()];
    // The new value is worked out and set in a copy, so Change still finds the old entries in the
    // level.
    MazeLevelFile::Json entries = _level.entries();
    MazeLevelFile::Json& entry = entries[*chosen];
    const MazeLevelFile::Json value = MazeProperties::Next(field, entry, entries, _level.World());
    Change("set " + field.name + " to " + (value.is_null() ? "its default" : value.dump()));
    // A null value stands for the default: the field is taken out of the entry instead of being
    // written as null.
    if (value.is_null()) {
        entry.erase(field.name);
    } else {
        entry[field.name] = value;
    }
    _level.SetEntries(std::move(entries));
    Redraw();
    Recheck();
}

// The selection's fields, the chosen one marked, with the keys that set them.
void MazeEditor::ShowProperties() {
    if (PropertiesText == nullptr) {
        return;
    }
    const auto chosen = Selected();
    if (!chosen) {
        PropertiesText->text = "Nothing selected:\nmove the cursor onto\nan entry to set it";
        return;
    }
    const auto& entry = _level.entries()[*chosen];
    const auto fields = MazeProperties::Fields(entry);
    std::string text = entry.value("id", entry.value("kind", "")) + " (" + entry.value("kind", "") +
                       ")\nN: next field  V: next value\n";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& name = fields[i]->name;
        // The same remainder as in NextValue, so the marked field is the one V sets.
        text += (i == _field % fields.size() ? "> " : "   ") + name + ": " +
                (entry.contains(name) ? entry[name].dump() : "(default)") + "\n";
    }
    PropertiesText->text = text;
}

// Writes a copy of the level with the hero at the cursor to a temporary file and starts the game
// on it. The level being edited and its own file are not touched.
void MazeEditor::PlayHere() {
    if (!_play) {
        _message = "play-testing needs the game: run ruvalife --editor";
        return;
    }
    MazeLevelFile::Json root = _level.root();
    MazeLevelFile::Json* hero = nullptr;
    for (auto& e : root["entries"]) {
        // The same choice as in StartPoint: the first hero, unless a later one is marked current.
        if (e.value("kind", "") == "hero" && (hero == nullptr || e.value("current", false))) {
            hero = &e;
        }
    }
    if (hero == nullptr) {
        // A level without a hero gets one for the test. The pointer stays good because nothing
        // more is added to the array afterwards.
        hero = &root["entries"].emplace_back(
            MazeLevelFile::Json{{"kind", "hero"}, {"hero", 1}, {"current", true}});
    }
    const std::string open = MazeGrid::OpenExits(_level.entries(), Builder->Position);
    (*hero)["at"] = MazeGrid::Point(Builder->Position);
    // The exits are those the roads offer at the cursor. Where there are none, a hero that has
    // exits keeps them, and one without gets an empty text.
    if (!open.empty() || !hero->contains("exits")) {
        (*hero)["exits"] = open;
    }
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("ruvalife-play-" + _level.path().stem().string() + ".json");
    std::string problem;
    if (!MazeLevelFile::Write(root, file, problem)) {
        _message = "cannot play: " + problem;
        return;
    }
    // The session is stored before the game starts, because this editor may not be there
    // afterwards; a failed write has already returned and keeps nothing.
    Keep();
    _play(file);
}

void MazeEditor::Keep() const {
    // The braces fill Session in the order of its members, so a member added there has to be added
    // here in the same place.
    TheSession() = {_level.path(),     true,  _level.entries(), _undo, _redo,
                    Builder->Position, _tool, _level.dirty()};
}

void MazeEditor::Resume() {
    Session& kept = TheSession();
    // Kept work is taken up if it is waiting, belongs to this very file and the level may be
    // edited; otherwise the entries read from the file stand.
    if (!kept.waiting || kept.file != _level.path() || !_level.editable()) {
        return;
    }
    kept.waiting = false;
    _level.SetEntries(kept.entries);
    // Set after the entries, so that the kept state has the last word and unsaved work still
    // counts as unsaved.
    _level.MarkSaved(!kept.dirty);
    _undo = kept.undo;
    _redo = kept.redo;
    _tool = kept.tool;
    Builder->Position = kept.cursor;
    Builder->MoveBy(glm::vec2(0.0f));
    _message = "back from the play-test";
}

// Clears the six placers and builds their contents anew from the entries. The cursor, the ground
// and the panels lie elsewhere and stay.
void MazeEditor::Redraw() {
    for (GameObject* placer :
         {Builder->PlacerSpriteLobs, Builder->PlacerStops, Builder->PlacerDoors,
          Builder->PlacerButtons, Builder->PlacerObstacles, Others}) {
        if (placer == nullptr) {
            continue;
        }
        for (engine::Transform* child : placer->transform().children()) {
            scene().Destroy(child->gameObject());
        }
    }
    if (Others != nullptr) {
        MazeLevelView::Show(*Builder, *Others);
    }
}

// Parses and checks the whole level, so it runs after a change and not in each frame.
void MazeEditor::Recheck() {
    _findings = MazeChecks::Run(_level.root(), _level.path().string());
    _nextFinding = 0;
}

void MazeEditor::Save() {
    // The message is handed over for Save to fill with its result, which the status panel then
    // shows.
    _level.Save(_message);
    _quitAsked = false;
}

// Leaving with unsaved work needs a second Escape, so one stray key press loses nothing.
void MazeEditor::Quit() {
    // Change and Save clear the question: after Escape and then another edit, the next Escape asks
    // again.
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
    glm::vec2 centre = Builder->Position + _pan;
    float height = (_farView ? kFarHeight : kNearHeight) * _zoom;
    if (_overview) {
        // The overview ignores the cursor and the pan. For a level 40 wide in x and 60 in y the
        // height is the larger of 40 and 120, times 0.9, plus 18, which makes 126 before the zoom.
        const auto [low, high] = _level.Bounds();
        centre = (low + high) * 0.5f;
        // Tall enough for the level's long side to fill the portrait screen.
        height = (std::max(high.x - low.x, (high.y - low.y) * 2.0f) * 0.9f + kNearHeight) * _zoom;
    }
    const glm::vec3 target{centre.x, 0.0f, centre.y};
    // The camera stands off along x by 0.35 of its height, so the tilt is the same at any zoom: at
    // height 18 it is 6.3 away.
    const glm::vec3 eye = target + glm::vec3(height * kBehind, height, 0.0f);
    Eye->transform().SetPosition(eye);
    Eye->transform().SetRotation(engine::Rotation::LookRotation(target - eye));
    // The far plane is pushed out and not drawn back, so a high overview is not cut off.
    Eye->farClip = std::max(Eye->farClip, height * 3.0f);
}

void MazeEditor::ShowStatus() {
    if (StatusText == nullptr || Builder == nullptr) {
        return;
    }
    auto coord = [](float v) { return MazeGrid::Number(v).dump(); };
    std::string here;
    for (std::size_t i : Selection()) {
        const auto& e = _level.entries()[i];
        // Roads are left out, as in Selected, so the line names the things standing in the cell.
        if (e.value("kind", "") != "road") {
            here += (here.empty() ? "" : ", ") + e.value("id", e.value("kind", ""));
        }
    }
    StatusText->text =
        tool().group + ": " + tool().name + "\nCursor x " + coord(Builder->Position.x) + ", z " +
        coord(Builder->Position.y) + (here.empty() ? "" : "   here: " + here) + "\nentries " +
        std::to_string(_level.size()) + (_level.dirty() ? " (unsaved)" : "") + "   faults " +
        std::to_string(_findings.size()) +
        (_findings.empty() ? "" : ": " + MazeChecks::Describe(_findings.front())) + "\n" + _message;
    ShowPalette();
    ShowProperties();
}

// The tools of the chosen one's group, the chosen one marked.
void MazeEditor::ShowPalette() {
    if (PaletteText == nullptr) {
        return;
    }
    std::string text = "[" + tool().group + "]  G: next group\n";
    std::size_t line = 0;
    for (const Tool& t : _tools) {
        if (t.group != tool().group) {
            continue;
        }
        // Compares addresses, not names, so two tools of the same name can't both be marked.
        text += (&t == &tool() ? "> " : "   ") + t.name + "\n";
        if (line < PaletteIcons.size()) {
            const MazePalette::Icon icon = MazePalette::IconOf(t);
            PaletteIcons[line]->sprite = icon.sprite;
            PaletteIcons[line]->color = icon.color;
            PaletteIcons[line]->gameObject().SetActive(true);
        }
        ++line;
    }
    // Hides the icons left over from a longer group shown before.
    for (; line < PaletteIcons.size(); ++line) {
        PaletteIcons[line]->gameObject().SetActive(false);
    }
    PaletteText->text = text;
}
