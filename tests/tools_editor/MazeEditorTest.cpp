/*
 * Drives the level editor through its scene: a test writes or copies a level file, opens it with
 * Open, then presses keys, moves the pointer or calls the builder's methods. Results are checked
 * in the objects under the builder's placers, in the level's entries in memory and in the saved
 * file read back by LevelData::Load, which have to agree. Open comes before any use of the editor
 * and builder pointers, and a second Open replaces both. Keys and pointer take effect through
 * world.Frame, so a test runs frames before it reads messages or labels.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../engine/EventLog.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/InputFrame.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScreenLayout.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "level/StopLogic.h"
#include "level/data/LevelData.h"
#include "level/objects/DoorLogic.h"
#include "level/objects/JumperLogic.h"
#include "level/objects/MarkerPointer.h"
#include "tools/MazeEditor.h"
#include "tools/MazeGrid.h"
#include "tools/MazeLevelFile.h"
#include "tools/MazeNumbering.h"
#include "tools/ObjectBuilderScript.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::KeyCode;
using Json = MazeLevelFile::Json;

// Every opening registers its scene under this same number, so a test can open one file after
// another.
constexpr int kEditorScene = 7;

// Binary mode keeps line ends as they are, so two files compare equal only byte for byte. A file
// that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Positions come out of float arithmetic, so points less than 0.001 apart count as equal.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::length(a - b) < 1e-3f;
}

// Holds the running world, a folder for level files and the pointers into the scene that is open
// now. Objects a test fetched before a second Open belong to the old scene and must be fetched
// again.
class MazeEditorTest : public ::testing::Test {
protected:
    // The world is a member and so already built here, which makes its folder known. The levels
    // folder must exist before the helpers below write into it, since an ofstream creates no
    // folders.
    void SetUp() override {
        _dir = fs::path(world.dir()) / "levels";
        fs::create_directories(_dir);
    }

    // Loads the editor scene for `file` the way the program does.
    MazeEditor& Open(const fs::path& file) {
        // The path is captured by value: the function is kept by the scene manager, while the
        // parameter is gone once Open returns.
        engine::SceneManager::Register(kEditorScene, "MazeEditor", [file](engine::Scene& scene) {
            MazeEditor::BuildScene(scene, file);
        });
        engine::SceneManager::LoadScene(kEditorScene);
        engine::SceneManager::ApplyPending();
        // The scene gets one frame before the editor is looked up, so tests start from an editor
        // that has already run.
        world.Frame();
        editor = world.scene().FindObjectOfType<MazeEditor>();
        builder = editor->Builder;
        return *editor;
    }
    // The keys are down for one frame and a frame without input follows. Without that gap, two
    // calls with the same key would be two frames in a row with the key pressed.
    void Press(std::vector<KeyCode> keys) {
        engine::InputFrame frame;
        frame.pressed = std::move(keys);
        world.Frame(0.02, frame);
        world.Frame();
    }
    // Picks the palette's tool `name` with Q and E, as a designer would.
    void Choose(const std::string& name) {
        // The name is tested before the key goes down, so a tool already chosen costs no press.
        // One full round of the palette is the limit; an unknown name then fails instead of
        // looping for ever.
        for (std::size_t i = 0; i < editor->tools().size(); ++i) {
            if (editor->tool().name == name) {
                return;
            }
            Press({KeyCode::E});
        }
        // FAIL returns from this helper only; the calling test goes on with whatever tool is
        // chosen.
        FAIL() << "no piece " << name;
    }
    // A level with nothing in it yet, for laying pieces on clear ground.
    fs::path EmptyLevel() {
        const fs::path file = _dir / "new.json";
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the path is handed out. Truncating lets a test call this again for a clean
        // start.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << R"({"entries": []})";
        return file;
    }
    // Tests edit and save this copy, which leaves the fixture itself as it was for the tests that
    // follow.
    fs::path CopyFixture() {
        const fs::path file = _dir / "town.json";
        fs::copy_file(fs::path(RUVA_FIXTURES) / "tools_editor" / "town.json", file,
                      fs::copy_options::overwrite_existing);
        return file;
    }
    // Objects already marked destroyed are left out, since they may still hang under their parent
    // after an undo. The order is that of the parent's children, and callers rely on it: back() is
    // taken as the piece placed last.
    std::vector<GameObject*> Children(GameObject* placer) const {
        std::vector<GameObject*> out;
        for (engine::Transform* child : placer->transform().children()) {
            if (!child->gameObject().destroyed()) {
                out.push_back(&child->gameObject());
            }
        }
        return out;
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (auto* text : world.scene().FindObjectsOfType<engine::UiText>(true)) {
            // rfind with start 0 can match only at the very beginning, so this is a test for the
            // prefix. The order of the result is whatever the scene search gives, so callers with
            // several labels sort it first.
            if (text->gameObject().name().rfind("Label ", 0) == 0 &&
                !text->gameObject().destroyed()) {
                out.push_back(text->text);
            }
        }
        return out;
    }

    enginetest::World world;
    fs::path _dir;
    MazeEditor* editor = nullptr;
    ObjectBuilderScript* builder = nullptr;
};

// One road piece and what it must lay. The letters in arms and stops stand in the order U, R, D,
// L, because they are compared as plain strings with texts built in that order.
struct RoadCase {
    void (ObjectBuilderScript::*place)();
    const char* pref;
    float yaw;
    const char* arms;   // where the picture's road leads
    const char* stops;  // the checkpoint's exits; nullptr: no checkpoint
};

// Pieces that share a picture differ by its turn alone. The bend shows it: at yaw 0 it leads UL,
// at 90 UR, at 180 RD and at -90 DL, each quarter turn moving both arms one letter on.
const RoadCase kRoads[] = {
    {&ObjectBuilderScript::LobDirectHorizontal, "Editor/SpriteLobDirectPref", 90, "RL", nullptr},
    {&ObjectBuilderScript::LobDirectVertical, "Editor/SpriteLobDirectPref", 0, "UD", nullptr},
    {&ObjectBuilderScript::LobNone, "Editor/SpriteLobNonePref", 0, "", nullptr},
    {&ObjectBuilderScript::LobFour, "Editor/SpriteLobFourPref", 0, "URDL", "URDL"},
    {&ObjectBuilderScript::LobRightDown, "Editor/SpriteLobTurnPref", 180, "RD", "RD"},
    {&ObjectBuilderScript::LobUpRight, "Editor/SpriteLobTurnPref", 90, "UR", "UR"},
    {&ObjectBuilderScript::LobUpLeft, "Editor/SpriteLobTurnPref", 0, "UL", "UL"},
    {&ObjectBuilderScript::LobLeftDown, "Editor/SpriteLobTurnPref", -90, "DL", "DL"},
    {&ObjectBuilderScript::LobCrossUp, "Editor/SpriteLobCrossPref", 90, "URL", "URL"},
    {&ObjectBuilderScript::LobCrossRight, "Editor/SpriteLobCrossPref", 180, "URD", "URD"},
    {&ObjectBuilderScript::LobCrossDown, "Editor/SpriteLobCrossPref", -90, "RDL", "RDL"},
    {&ObjectBuilderScript::LobCrossLeft, "Editor/SpriteLobCrossPref", 0, "UDL", "UDL"},
    {&ObjectBuilderScript::LobStopUp, "Editor/SpriteLobStopPref", -90, "D", "D"},
    {&ObjectBuilderScript::LobStopRight, "Editor/SpriteLobStopPref", 0, "L", "L"},
    {&ObjectBuilderScript::LobStopDown, "Editor/SpriteLobStopPref", 90, "U", "U"},
    {&ObjectBuilderScript::LobStopLeft, "Editor/SpriteLobStopPref", 180, "R", "R"},
};

// The exit letters of the road strips drawn on a picture, read from where they lie.
std::string DrawnArms(GameObject& picture) {
    std::string arms;
    const glm::vec3 centre = picture.transform().position();
    for (char c : std::string("URDL")) {
        // The strip's own name says nothing about where it points once the picture is turned:
        // RoadU on a picture turned by 90 lies to the right. So each direction is tested against
        // all four strips by position.
        for (const char* path : {"Flat/RoadU", "Flat/RoadR", "Flat/RoadD", "Flat/RoadL"}) {
            engine::Transform* road = picture.transform().Find(path);
            if (road == nullptr) {
                continue;
            }
            const glm::vec3 off = road->position() - centre;
            const glm::vec2 v = MazeGrid::Vector(c);
            // Up is towards smaller x and Right towards larger z, so the second part of the vector
            // is z. A strip on the asked side gives a clearly positive product, one lying across
            // gives about 0 and one opposite a negative value. Two strips on one side would double
            // the letter and fail the comparison.
            if (glm::dot(glm::vec2(off.x, off.z), v) > 0.1f) {
                arms += c;
            }
        }
    }
    return arms;
}

TEST_F(MazeEditorTest, EveryRoadPieceLaysItsPictureCheckpointAndRoads) {
    Open(EmptyLevel());
    int stopNum = 0;
    for (const RoadCase& c : kRoads) {
        SCOPED_TRACE(c.pref + std::string(" ") + c.arms);
        // A cell apart, so no piece's road leads into the next one.
        builder->ChangePositionRight();
        // Two steps of 2 units each put every piece 4 units to the right of the one before.
        builder->ChangePositionRight();
        const glm::vec2 at = builder->Position;
        // The counts before placing tell the new entries and checkpoints from those of earlier
        // rows, as the level grows through the whole loop.
        const std::size_t entriesBefore = editor->level().size();
        const std::size_t stopsBefore = Children(builder->PlacerStops).size();
        std::invoke(c.place, *builder);

        GameObject* picture = Children(builder->PlacerSpriteLobs).back();
        EXPECT_EQ(picture->name(), fs::path(c.pref).filename().string() + "(Clone)");
        EXPECT_TRUE(Near(picture->transform().position(), {at.x, 0.0f, at.y}));
        // The angle between the two rotations is compared, not their Euler numbers, since
        // different triples can describe the same rotation.
        EXPECT_LT(engine::Rotation::Angle(picture->transform().rotation(),
                                          engine::Rotation::Euler(-90.0f, c.yaw, 0.0f)),
                  0.01f);
        EXPECT_EQ(DrawnArms(*picture), c.arms);

        // A piece may lay its road as more than one entry, so the exits of all new road entries
        // are joined. The order of laying does not matter, because Sorted brings the letters into
        // the table's order before the comparison.
        std::string laid;
        for (std::size_t i = entriesBefore; i < editor->level().size(); ++i) {
            if (auto road = MazeGrid::CellRoadOf(editor->level().entries()[i])) {
                EXPECT_EQ(road->at, at);
                laid += road->exits;
            }
        }
        EXPECT_EQ(MazeGrid::Sorted(laid), c.arms);

        const auto stops = Children(builder->PlacerStops);
        // Straight and blank pieces must add no checkpoint. They also use up no number: stopNum
        // moves on only below, so the 13 pieces with a checkpoint are named StopPoint_0 to
        // StopPoint_12.
        if (c.stops == nullptr) {
            EXPECT_EQ(stops.size(), stopsBefore);
            continue;
        }
        ASSERT_EQ(stops.size(), stopsBefore + 1);
        GameObject* stop = stops.back();
        EXPECT_EQ(stop->name(), "StopPoint_" + std::to_string(stopNum++));
        EXPECT_TRUE(Near(stop->transform().position(), {at.x, -1.44f, at.y}));
        const auto* logic = stop->GetComponent<StopLogic>();
        const std::string exits = c.stops;
        EXPECT_EQ(logic->CanMoveUp, exits.find('U') != std::string::npos);
        EXPECT_EQ(logic->CanMoveRight, exits.find('R') != std::string::npos);
        EXPECT_EQ(logic->CanMoveDown, exits.find('D') != std::string::npos);
        EXPECT_EQ(logic->CanMoveLeft, exits.find('L') != std::string::npos);
        // The checkpoint is written after the piece's roads, so it is the last entry. Its exits
        // must say the same as the four flags of the object in the scene.
        const Json& entry = editor->level().entries().back();
        EXPECT_EQ(entry["kind"], "checkpoint");
        EXPECT_EQ(entry["id"], stop->name());
        EXPECT_EQ(entry["exits"], exits);
    }
    std::string message;
    // Nothing is on disk until this save, so the load below reads all the pieces together and
    // shows that the game's loader accepts them side by side.
    ASSERT_TRUE(editor->level().Save(message)) << message;
    EXPECT_TRUE(LevelData::Load(_dir / "new.json")) << LevelData::Load(_dir / "new.json").error;
}

TEST_F(MazeEditorTest, ArrowsMoveTheCursorAndSpacePlacesWithoutMovingIt) {
    Open(EmptyLevel());
    const struct {
        KeyCode key;
        glm::vec2 to;
    } steps[] = {{KeyCode::UpArrow, {-2, 0}},
                 {KeyCode::RightArrow, {-2, 2}},
                 {KeyCode::RightArrow, {-2, 4}},
                 {KeyCode::DownArrow, {0, 4}},
                 {KeyCode::LeftArrow, {0, 2}}};
    // The rows build on one another, starting from 0, 0: Up takes 2 from x and Right adds 2 to z,
    // so Up, Right, Right, Down, Left ends at 0, 2.
    for (const auto& step : steps) {
        Press({step.key});
        EXPECT_EQ(builder->Position, step.to);
        EXPECT_TRUE(Near(builder->Marker->transform().position(), {step.to.x, -2.0f, step.to.y}));
    }
    // Moving alone must leave no trace in the level; otherwise walking the cursor would count as
    // unsaved work.
    EXPECT_EQ(editor->level().size(), 0u);
    EXPECT_TRUE(Children(builder->PlacerSpriteLobs).empty());

    Choose("Bend Up - Right");
    Press({KeyCode::Space});
    // The cursor stays, so a second piece can be put on the same cell without stepping back.
    EXPECT_EQ(builder->Position, glm::vec2(0, 2));
    ASSERT_EQ(Children(builder->PlacerStops).size(), 1u);
    EXPECT_TRUE(Near(Children(builder->PlacerStops)[0]->transform().position(), {0, -1.44f, 2}));

    // Q walks the palette backwards. One press goes from the bend to the tool before it, the next
    // reaches the first tool, and the third wraps round to the last.
    Press({KeyCode::Q});
    EXPECT_EQ(editor->tool().name, "Straight road, Up - Down");
    Press({KeyCode::Q});
    Press({KeyCode::Q});
    EXPECT_EQ(static_cast<std::size_t>(editor->toolIndex()), editor->tools().size() - 1);
}

// Checkpoints count on one number sequence and the other objects on a second one they share. That
// is why the pad, thorns, door button and pad button get 0, 1, 2 and 3 although they are different
// kinds, while the two checkpoints get 0 and 1.
TEST_F(MazeEditorTest, NumbersAreSharedAcrossObjectsAndShownAsLabels) {
    Open(EmptyLevel());
    builder->LobFour();
    builder->PlaceJumper();
    builder->ChangePositionRight();
    builder->PlaceThorns();
    builder->PlaceDoorButton();
    builder->PlaceJumperButton();
    builder->LobCrossUp();
    // The pieces were placed by direct calls, so a frame has to pass before their labels can be
    // read.
    world.Frame();

    auto names = [](const std::vector<GameObject*>& objects) {
        std::vector<std::string> out;
        for (GameObject* o : objects) {
            out.push_back(o->name());
        }
        return out;
    };
    // The names are compared in the order of placing, so a piece that landed under the wrong
    // placer shows up here too.
    EXPECT_EQ(names(Children(builder->PlacerStops)),
              (std::vector<std::string>{"StopPoint_0", "StopPoint_1"}));
    EXPECT_EQ(names(Children(builder->PlacerButtons)),
              (std::vector<std::string>{"Jumper_0", "BtnDoor_2", "BtnJumper_3"}));
    EXPECT_EQ(names(Children(builder->PlacerObstacles)), (std::vector<std::string>{"Thorns_1"}));

    GameObject* pad = Children(builder->PlacerButtons)[0];
    EXPECT_TRUE(Near(pad->transform().position(), {0, -0.469f, 0}));
    // No road leads from the pad yet: it throws Up rather than standing idle.
    EXPECT_EQ(pad->GetComponent<JumperLogic>()->JumpDir, HeroMoveDirection::Up);
    EXPECT_TRUE(Near(Children(builder->PlacerObstacles)[0]->transform().position(), {0, 0, 2}));

    // The road pieces also write road and checkpoint entries. Filtering by kind leaves the four
    // that share the second number sequence, still in file order.
    const std::vector<std::string> kinds{"jumpPad", "trap", "groundButton", "jumpButton"};
    std::vector<std::string> found;
    for (const Json& e : editor->level().entries()) {
        if (std::find(kinds.begin(), kinds.end(), e["kind"].get<std::string>()) != kinds.end()) {
            found.push_back(e["kind"].get<std::string>() + " " + e["id"].get<std::string>());
        }
    }
    EXPECT_EQ(found,
              (std::vector<std::string>{"jumpPad Jumper_0", "trap Thorns_1",
                                        "groundButton BtnDoor_2", "jumpButton BtnJumper_3"}));
    auto labels = Labels();
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"B2", "BJ3", "J0", "S0", "S1", "T1"}));
    // Both counters hold the next number to give out: two checkpoints used 0 and 1, and four other
    // objects used 0 to 3.
    EXPECT_EQ(ObjectBuilderScript::StopPointNum(), 2);
    EXPECT_EQ(ObjectBuilderScript::JumpPointNum(), 4);
}

// A door set as offsets and directions from the door's centre. Side A is laid first, and its
// opening direction points back at the door: at x + 4 the door lies Up, so A opens Up and keeps
// only D while the door is shut.
struct DoorCase {
    void (ObjectBuilderScript::*place)();
    glm::vec2 sideA, sideB;
    float yaw;
    LevelCheckpointDirection openA, openB;
    const char* dirA;
    const char* dirB;
    // While shut, each checkpoint leads back along the corridor.
    const char* exitsA;
    const char* exitsB;
};

TEST_F(MazeEditorTest, DoorSetsMakeTwoCheckpointsLeadingBackAndALinkedDoor) {
    Open(EmptyLevel());
    const DoorCase cases[] = {
        {&ObjectBuilderScript::PlaceDoorVert,
         {4, 0},
         {-4, 0},
         0.0f,
         LevelCheckpointDirection::Up,
         LevelCheckpointDirection::Down,
         "up",
         "down",
         "D",
         "U"},
        {&ObjectBuilderScript::PlaceDoorHor,
         {0, 4},
         {0, -4},
         90.0f,
         LevelCheckpointDirection::Left,
         LevelCheckpointDirection::Right,
         "left",
         "right",
         "R",
         "L"},
    };
    for (const DoorCase& c : cases) {
        SCOPED_TRACE(c.dirA);
        // Three steps move the cursor 6 units down x. The first door then stands at 6, 0 with
        // checkpoints at 10, 0 and 2, 0; the second stands at 12, 0 with checkpoints at 12, 4 and
        // 12, -4.
        builder->ChangePositionDown();
        builder->ChangePositionDown();
        builder->ChangePositionDown();
        const glm::vec2 at = builder->Position;
        std::invoke(c.place, *builder);
        const auto stops = Children(builder->PlacerStops);
        ASSERT_GE(stops.size(), 2u);
        // Side A comes before side B among the children, and the entries follow the same order
        // with the door last: A is third from the end, B second.
        GameObject* a = stops[stops.size() - 2];
        GameObject* b = stops.back();
        EXPECT_TRUE(Near(a->transform().position(), {at.x + c.sideA.x, -1.44f, at.y + c.sideA.y}));
        EXPECT_TRUE(Near(b->transform().position(), {at.x + c.sideB.x, -1.44f, at.y + c.sideB.y}));
        const Json& entries = editor->level().entries();
        EXPECT_EQ(entries[entries.size() - 3]["exits"], c.exitsA);
        EXPECT_EQ(entries[entries.size() - 2]["exits"], c.exitsB);
        GameObject* doorObj = Children(builder->PlacerDoors).back();
        EXPECT_TRUE(Near(doorObj->transform().position(), {at.x, 0.24f, at.y}));
        EXPECT_LT(engine::Rotation::Angle(doorObj->transform().rotation(),
                                          engine::Rotation::Euler(0, c.yaw, 0)),
                  0.01f);
        const auto* door = doorObj->GetComponent<DoorLogic>();
        // In the scene the door holds pointers to the very checkpoints just laid. In the file the
        // same link is an id, checked further down, and both have to name the same pair in the
        // same order.
        EXPECT_EQ(door->CheckpointRef1, a->GetComponent<StopLogic>());
        EXPECT_EQ(door->Checkpoint1DirOpen, c.openA);
        EXPECT_EQ(door->CheckpointRef2, b->GetComponent<StopLogic>());
        EXPECT_EQ(door->Checkpoint2DirOpen, c.openB);

        const Json& entry = editor->level().entries().back();
        EXPECT_EQ(entry["kind"], "door");
        EXPECT_EQ(entry["id"], doorObj->name());
        EXPECT_EQ(entry["links"][0]["checkpoint"], a->name());
        EXPECT_EQ(entry["links"][0]["dir"], c.dirA);
        EXPECT_EQ(entry["links"][1]["checkpoint"], b->name());
        EXPECT_EQ(entry["links"][1]["dir"], c.dirB);
    }
    // Doors and checkpoints do not share a sequence: two sets give Door_0 and Door_1, and
    // StopPoint_0 to StopPoint_3.
    EXPECT_EQ(Children(builder->PlacerDoors)[0]->name(), "Door_0");
    EXPECT_EQ(Children(builder->PlacerDoors)[1]->name(), "Door_1");
    EXPECT_EQ(Children(builder->PlacerStops).back()->name(), "StopPoint_3");

    // The file says how the door stands in the game: its model turned across the corridor.
    std::string message;
    ASSERT_TRUE(editor->level().Save(message)) << message;
    const auto data = LevelData::Load(_dir / "new.json");
    ASSERT_TRUE(data) << data.error;
    const auto doors = data.data->OfKind("door");
    ASSERT_EQ(doors.size(), 2u);
    // The yaw in the file is the builder's yaw plus 90: 0 becomes 90, and 90 becomes 180. The -1
    // is returned when the field is absent, so a door saved without a yaw fails here.
    EXPECT_EQ(doors[0]->Number("yaw", -1), 90.0f);
    EXPECT_EQ(doors[1]->Number("yaw", -1), 180.0f);
    // The second door's side A opens Left, so as long as the door is shut its saved exits must not
    // include that way.
    EXPECT_FALSE(data.data->FindById(doors[1]->fields["links"][0]["checkpoint"].get<std::string>())
                     ->ExitsOf("exits")
                     .left);
}

TEST_F(MazeEditorTest, UndoAndRedoWalkTheRunsChangesButNumbersStayUsed) {
    Open(EmptyLevel());
    Choose("Crossing");
    Press({KeyCode::Space});
    // Sizes are compared instead of fixed numbers, because a piece writes several entries.
    const std::size_t afterFirst = editor->level().size();
    Press({KeyCode::UpArrow});
    Press({KeyCode::UpArrow});
    Choose("Timed door across Up - Down");
    Press({KeyCode::Space});
    // This is a copy and has to be one: a reference would follow the undo below, and the
    // comparison after the redo would prove nothing.
    const Json withDoor = editor->level().entries();
    EXPECT_EQ(Children(builder->PlacerStops).size(), 3u);
    // One step takes back the whole set, the door and both its checkpoints, so no door is left
    // pointing at a missing checkpoint. Backspace and Z do the same.
    Press({KeyCode::Backspace});
    EXPECT_EQ(editor->level().size(), afterFirst);
    EXPECT_EQ(Children(builder->PlacerStops).size(), 1u);
    EXPECT_TRUE(Children(builder->PlacerDoors).empty());
    world.Frame();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"S0"}));

    // Redo restores the entries exactly, ids included, so links between them still hold.
    Press({KeyCode::Y});
    EXPECT_EQ(editor->level().entries(), withDoor);
    EXPECT_EQ(Children(builder->PlacerStops).size(), 3u);
    EXPECT_EQ(Children(builder->PlacerDoors).size(), 1u);
    // The first Y uses up the one step that Z made available; the second finds nothing left.
    Press({KeyCode::Z});
    Press({KeyCode::Y});
    Press({KeyCode::Y});
    EXPECT_EQ(editor->message(), "nothing to do again");

    // A new change after an undo drops what could be done again.
    Press({KeyCode::Z});
    Choose("Crossing");
    Press({KeyCode::Space});
    // The crossing used 0 and the door set 1 and 2. Undoing the door does not give those numbers
    // back, so the new checkpoint is 3.
    EXPECT_EQ(editor->level().entries().back()["id"], "StopPoint_3");
    Press({KeyCode::Y});
    EXPECT_EQ(editor->message(), "nothing to do again");
    // Two changes stand at this point, the first crossing and this one. Two presses empty the
    // level and the third has nothing to undo.
    Press({KeyCode::Z});
    Press({KeyCode::Z});
    Press({KeyCode::Z});
    EXPECT_EQ(editor->level().size(), 0u);
    EXPECT_EQ(editor->message(), "nothing to take back");
}

TEST_F(MazeEditorTest, AHandEditedTownSurvivesARoundTripUnchanged) {
    const fs::path file = CopyFixture();
    const std::string original = ReadAll(file);
    Open(file);
    // A level that is not editable would also leave its file unchanged, so the byte comparison
    // means something only once this holds.
    ASSERT_TRUE(editor->level().editable()) << editor->level().error();
    Press({KeyCode::S});
    EXPECT_EQ(ReadAll(file), original);
    EXPECT_EQ(editor->message(), "saved " + file.string());
}

TEST_F(MazeEditorTest, EditingKeepsEveryEntryAndSavesAValidLevel) {
    const fs::path file = CopyFixture();
    // The content is read before the editor opens the file, so the comparison at the end is with
    // the untouched fixture.
    const Json before = Json::parse(ReadAll(file));
    Open(file);
    // Two steps down bring the cursor to 4, 0 for the junction. The door and the jump pad both go
    // to 6, 0; Return places a piece just as Space does.
    Press({KeyCode::DownArrow});
    Press({KeyCode::DownArrow});
    Choose("T-junction Up, Down, Left");
    Press({KeyCode::Space});
    Press({KeyCode::DownArrow});
    Choose("Timed door across Up - Down");
    Press({KeyCode::Return});
    Choose("Jump pad");
    Press({KeyCode::Space});
    Press({KeyCode::S});

    // The level goes through the game's loader first and is then parsed again as plain JSON, which
    // also shows fields and order that the loader's view may not keep.
    const auto data = LevelData::Load(file);
    ASSERT_TRUE(data) << data.error;
    const Json after = Json::parse(ReadAll(file));
    for (const char* key : {"name", "world", "camera"}) {
        EXPECT_EQ(after[key], before[key]) << key;
    }
    const Json& old = before["entries"];
    ASSERT_GT(after["entries"].size(), old.size());
    // Old entries must keep their places at the front, with new ones after them. The dumped text
    // is compared because the JSON type keeps key order, so even keys written in another order
    // would fail.
    for (std::size_t i = 0; i < old.size(); ++i) {
        EXPECT_EQ(after["entries"][i].dump(), old[i].dump()) << "entry " << i + 1;
    }
    // The town already has a "StopPoint_0": the new checkpoints never take a used name.
    EXPECT_NE(data.data->FindById("StopPoint_1"), nullptr);
    // The junction took StopPoint_1, so the door set's checkpoints are 2 and 3, and the door's
    // first link must name 2. The pad is Jumper_1 because the door had number 0 of the shared
    // sequence.
    EXPECT_EQ(data.data->FindById("StopPoint_1")->Text("exits"), "UDL");
    EXPECT_EQ(data.data->FindById("StopPoint_1")->at, glm::vec2(4, 0));
    const LevelEntry* door = data.data->FindById("Door_0");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->fields["links"][0]["checkpoint"], "StopPoint_2");
    EXPECT_EQ(data.data->FindById("Jumper_1")->Text("dir"), "up");
}

TEST_F(MazeEditorTest, ReopeningShowsTheTownAndContinuesWithFreeNames) {
    const fs::path file = CopyFixture();
    Open(file);
    // The counts are those of the fixture, so a change to the town file has to be matched here.
    EXPECT_EQ(Children(builder->PlacerStops).size(), 3u);
    EXPECT_EQ(Children(builder->PlacerSpriteLobs).size(), 2u);  // the road cell and blank cell
    EXPECT_EQ(Children(builder->PlacerDoors).size(), 1u);
    EXPECT_EQ(Children(builder->PlacerButtons).size(), 3u);
    EXPECT_EQ(Children(builder->PlacerObstacles).size(), 1u);

    // The link in the file is a name; after opening it must be the live checkpoint found under
    // that name. The gate's other settings are checked too, since a save would lose whatever
    // opening failed to read.
    const auto* gate = Children(builder->PlacerDoors)[0]->GetComponent<DoorLogic>();
    EXPECT_EQ(gate->CheckpointRef1,
              world.scene().Find("PlacerStops/c0")->GetComponent<StopLogic>());
    EXPECT_EQ(gate->Checkpoint2DirOpen, LevelCheckpointDirection::Left);
    EXPECT_TRUE(gate->DiactivatePoint2);
    EXPECT_FALSE(world.scene().Find("PlacerStops/c1")->GetComponent<StopLogic>()->IsActive);
    EXPECT_EQ(world.scene().Find("PlacerButtons/pad")->GetComponent<JumperLogic>()->JumpDir,
              HeroMoveDirection::Left);

    // These two additions take StopPoint_1 and Thorns_0, which become the used names that the
    // second opening must step over.
    builder->LobFour();
    builder->PlaceThorns();
    std::string message;
    ASSERT_TRUE(editor->level().Save(message)) << message;

    Open(file);
    // The counter starts again from 0 with each opening. Free names therefore come from skipping
    // the ids in the level: 0 and 1 are used, so the next checkpoint is StopPoint_2, and the next
    // thorns Thorns_1.
    EXPECT_EQ(ObjectBuilderScript::StopPointNum(), 0);
    EXPECT_EQ(Children(builder->PlacerStops).size(), 4u);
    EXPECT_EQ(Children(builder->PlacerSpriteLobs).size(), 3u);
    builder->ChangePositionLeft();
    builder->LobFour();
    builder->PlaceThorns();
    EXPECT_EQ(Children(builder->PlacerStops).back()->name(), "StopPoint_2");
    EXPECT_EQ(Children(builder->PlacerObstacles).back()->name(), "Thorns_1");
    ASSERT_TRUE(editor->level().Save(message)) << message;
    EXPECT_TRUE(LevelData::Load(file)) << LevelData::Load(file).error;
}

// Entries the builder has no piece for show as their kind's look: a marker, a mesh scaled or
// stretched from the entry, the mesh a field picks, or nothing for groups.
TEST_F(MazeEditorTest, EntriesWithoutAPieceAreDrawnWithTheirKindsLook) {
    const fs::path file = _dir / "looks.json";
    std::ofstream(file) << R"({"entries": [
        {"kind": "hero", "id": "h1", "hero": 1, "at": [0, 0], "exits": "R"},
        {"kind": "hero", "id": "h2", "hero": 2, "at": [0, 4], "exits": "L"},
        {"kind": "group", "id": "ep", "episodes": [1]},
        {"kind": "road", "id": "r", "from": [0, 0], "to": [0, 10], "width": 4},
        {"kind": "decoration", "id": "house", "at": [6, 6], "mesh": "house", "size": [4, 2],
         "height": 3},
        {"kind": "golem", "id": "g", "at": [8, 0]},
        {"kind": "golemTrigger", "id": "gt", "at": [8, 4], "golem": "g"},
        {"kind": "questDoor", "id": "qd", "at": [-4, 0], "yaw": 90}]})";
    Open(file);
    ASSERT_TRUE(editor->level().editable()) << editor->level().error();
    struct Look {
        const char* id;
        const char* mesh;
        glm::vec3 at;
        glm::vec3 scale;
    };
    // The road shows how its size is worked out: it runs from z 0 to 10, so its middle is 5, and
    // half its width of 4 is added at both ends, giving a length of 14. The house takes 4 and 2
    // from its size and 3 from its height. A hero's number picks its mesh.
    const Look looks[] = {
        {"h1", "heroRich", {0, 0, 0}, glm::vec3(1.5f)},
        {"h2", "heroJack", {0, 0, 4}, glm::vec3(1.5f)},
        {"r", "road", {0, -0.01f, 5}, {4, 0.5f, 14}},
        {"house", "house", {6, 0, 6}, {4, 3, 2}},
        {"g", "golem", {8, 0, 0}, glm::vec3(1.5f)},
        {"gt", "cube", {8, 0, 4}, glm::vec3(0.5f)},
        {"qd", "door", {-4, 0, 0}, glm::vec3(1.5f)},
    };
    GameObject* others = world.scene().Find("PlacerOthers");
    ASSERT_NE(others, nullptr);
    // The file has eight entries and the table seven rows; the group makes the difference.
    EXPECT_EQ(Children(others).size(), std::size(looks));  // the group is not drawn
    for (const Look& look : looks) {
        GameObject* obj = world.scene().Find(std::string("PlacerOthers/") + look.id);
        ASSERT_NE(obj, nullptr) << look.id;
        EXPECT_EQ(obj->GetComponent<engine::MeshRenderer>()->mesh, look.mesh) << look.id;
        EXPECT_TRUE(Near(obj->transform().localPosition(), look.at)) << look.id;
        EXPECT_TRUE(Near(obj->transform().localScale(), look.scale)) << look.id;
    }
}

TEST_F(MazeEditorTest, AFileThatIsNoLevelIsShownReadOnlyAndNeverOverwritten) {
    // The first text is not JSON at all. The other two parse well but are refused as a level: one
    // has a field the key does not know, the other a link to a checkpoint that does not exist.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"broken JSON", "{\"entries\": [ {\"kind\": \"key\", "},
        {"unknown field", "{\"entries\": [{\"kind\": \"key\", \"at\": [0, 0], \"colour\": 1}]}"},
        {"dangling link",
         "{\"entries\": [{\"kind\": \"door\", \"at\": [0, 0], \"links\": "
         "[{\"checkpoint\": \"gone\", \"dir\": \"up\"}]}]}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = _dir / "bad.json";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        Open(file);
        EXPECT_FALSE(editor->level().editable());
        EXPECT_NE(editor->message().find("bad.json"), std::string::npos) << editor->message();
        // Placing is ignored in a level that is read-only, so no picture appears that could not be
        // saved.
        Press({KeyCode::Space});
        EXPECT_TRUE(Children(builder->PlacerSpriteLobs).empty());
        Press({KeyCode::S});
        // The message must begin with these words; the file is then compared byte for byte, and no
        // half-written neighbour may stay behind.
        EXPECT_EQ(editor->message().rfind("not saved", 0), 0u) << editor->message();
        EXPECT_EQ(ReadAll(file), c.text);
        EXPECT_FALSE(fs::exists(_dir / "bad.json.tmp"));
    }
}

TEST_F(MazeEditorTest, ANewLevelStartsPlayableAndIsCreatedOnSave) {
    const fs::path file = _dir / "fresh.json";
    Open(file);
    // The file does not exist yet. The editor starts from the template in memory, and the save
    // creates the file, with its stem as the level's name.
    EXPECT_TRUE(editor->level().editable());
    Press({KeyCode::S});
    const auto data = LevelData::Load(file);
    ASSERT_TRUE(data) << data.error;
    EXPECT_EQ(data.data->name, "fresh");
    // The hero runs along the street into the exit at its end.
    const auto heroes = data.data->OfKind("hero");
    const auto exits = data.data->OfKind("exit");
    ASSERT_EQ(heroes.size(), 1u);
    ASSERT_EQ(exits.size(), 1u);
    const glm::vec2 way = exits[0]->at - heroes[0]->at;
    // The hero's exits must be exactly the ways the roads leave his cell, or he would start facing
    // open ground or miss a street.
    EXPECT_EQ(MazeGrid::OpenExits(editor->level().entries(), heroes[0]->at),
              heroes[0]->Text("exits"));
    // This holds only when x is 0 and z is not negative, so the exit lies straight to the hero's
    // right.
    EXPECT_EQ(way, glm::vec2(0, glm::length(way)));

    // The folder does not exist either, so the level opens from the template but the save must
    // fail. It has to stay dirty, otherwise the editor would let the work be dropped as if it were
    // saved.
    Open(_dir / "missing" / "deep.json");
    EXPECT_EQ(editor->level().size(), MazeLevelFile::Template("t")["entries"].size());
    Press({KeyCode::Space});
    Press({KeyCode::S});
    EXPECT_EQ(editor->message().rfind("not saved", 0), 0u) << editor->message();
    EXPECT_TRUE(editor->level().dirty());
}

TEST_F(MazeEditorTest, EscapeQuitsAtOnceOnlyWhenNothingIsUnsaved) {
    Open(EmptyLevel());
    Press({KeyCode::Escape});
    EXPECT_TRUE(engine::Application::quitRequested());

    // The quit request stays set until it is reset, so without this the next check would read the
    // old answer.
    engine::Application::ResetQuit();
    Press({KeyCode::Space});
    Press({KeyCode::Escape});
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_NE(editor->message().find("unsaved"), std::string::npos);
    // The first Escape only warned; a second one right after it gives up the unsaved piece and
    // quits.
    Press({KeyCode::Escape});
    EXPECT_TRUE(engine::Application::quitRequested());

    engine::Application::ResetQuit();
    // A saved change counts as no change, so here one Escape is enough.
    Press({KeyCode::Space});
    Press({KeyCode::S});
    Press({KeyCode::Escape});
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MazeEditorTest, LabelsFollowTheirPiecesOnTheScreen) {
    Open(EmptyLevel());
    builder->LobFour();
    world.Frame();
    auto* label = world.scene().Find("EditorUi/Numbering/Label StopPoint_0");
    ASSERT_NE(label, nullptr);
    const glm::vec4 rect = label->GetComponent<engine::UiRect>()->WorldRect();
    // The rect holds x, y, width and height, so half the size is added to reach the centre.
    const glm::vec2 centre{rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f};
    // The camera looks at the cursor, so it is seen in the middle of the screen; the label
    // of the piece under it sits a little up and left, at the cell's corner.
    const auto cursor = MazeNumbering::ToWorking(*editor->Eye, {0.0f, 0.0f, 0.0f});
    // The middle at 384, 640 means a canvas of 768 by 1280 units. y grows downwards, so a label
    // above the piece has the smaller y.
    ASSERT_TRUE(cursor.has_value());
    EXPECT_NEAR(cursor->x, 384.0f, 0.5f);
    EXPECT_NEAR(cursor->y, 640.0f, 0.5f);
    EXPECT_LT(centre.x, 384.0f);
    EXPECT_GT(centre.x, 300.0f);
    EXPECT_LT(centre.y, 640.0f);
    EXPECT_GT(centre.y, 560.0f);
    // Twelve steps take the cursor 24 units away and the view goes with it. The label of a piece
    // that is out of view must be gone, not left at the edge.
    for (int i = 0; i < 12; ++i) {
        Press({KeyCode::DownArrow});
    }
    EXPECT_EQ(world.scene().Find("EditorUi/Numbering/Label StopPoint_0"), nullptr);
}

}  // namespace

namespace {

// A level of town roads only, as the designer finds it before placing pieces on them.
fs::path RoadsLevel(const fs::path& dir,
                    const std::vector<std::pair<glm::vec2, glm::vec2>>& roads) {
    // Starting from an array matters when there are no roads: a default value would be written as
    // null instead of an empty list.
    Json entries = Json::array();
    for (const auto& [from, to] : roads) {
        entries.push_back(
            {{"kind", "road"}, {"from", MazeGrid::Point(from)}, {"to", MazeGrid::Point(to)}});
    }
    const fs::path file = dir / "roads.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << Json{{"entries", entries}}.dump();
    return file;
}

// The result refers into the level itself, so it is good only until the next edit. An unknown id
// gives a shared null value, for which contains is false, so callers can assert on a field before
// reading it.
const Json& EntryWithId(const MazeLevelFile& level, const std::string& id) {
    for (const Json& e : level.entries()) {
        if (e.value("id", "") == id) {
            return e;
        }
    }
    static const Json none;
    return none;
}

}  // namespace

// A door across a corridor with a side street at one checkpoint: shut, each side leads back
// and into the side street, never nowhere; the button, pad and pad button come linked.
TEST_F(MazeEditorTest, ADoorItsButtonAndAPadAreSavedSoAHeroIsNeverStuck) {
    // The long street runs along x through the door at 0, 0. The side street leaves it at 4, 0
    // towards larger z, exactly where the door's lower checkpoint will stand.
    Open(RoadsLevel(_dir, {{{-12, 0}, {12, 0}}, {{4, 0}, {4, 8}}}));
    builder->PlaceDoorVert();
    builder->ChangePositionDown();
    builder->PlaceDoorButton();
    // The pad goes halfway along the side street, where the road leads on both to the left and to
    // the right.
    builder->Position = {4, 4};
    builder->PlaceJumper();
    builder->Position = {8, 0};
    builder->PlaceJumperButton();
    std::string message;
    ASSERT_TRUE(editor->level().Save(message)) << message;
    const auto data = LevelData::Load(editor->level().path());
    ASSERT_TRUE(data) << data.error;

    const MazeLevelFile& level = editor->level();
    const Json& door = EntryWithId(level, "Door_0");
    ASSERT_TRUE(door.contains("links"));
    const Json& down = EntryWithId(level, door["links"][0]["checkpoint"]);
    const Json& up = EntryWithId(level, door["links"][1]["checkpoint"]);
    EXPECT_EQ(down["at"], Json::array({4, 0}));
    // From 4, 0 the hero can go back Down or Right into the side street. Up is left out because
    // the shut door stands there. The checkpoint at -4, 0 has no side street and keeps only U.
    EXPECT_EQ(down["exits"], "RD");
    EXPECT_EQ(up["at"], Json::array({-4, 0}));
    EXPECT_EQ(up["exits"], "U");

    const Json& button = EntryWithId(level, "BtnDoor_1");
    ASSERT_TRUE(button.contains("doors"));
    // The button was placed with no choice made, yet it is already linked to the door in the
    // level.
    EXPECT_EQ(button["doors"][0]["door"], "Door_0");
    // The pad throws right along its street, and its button carries the other way, left, so
    // pressing it changes where the pad sends the hero.
    EXPECT_EQ(EntryWithId(level, "Jumper_2")["dir"], "right");
    const Json& padButton = EntryWithId(level, "BtnJumper_3");
    ASSERT_TRUE(padButton.contains("pads"));
    EXPECT_EQ(padButton["pads"][0]["pad"], "Jumper_2");
    EXPECT_EQ(padButton["pads"][0]["dir"], "left");
}

// A junction piece placed at 0, 0 on the given roads, with the exits its checkpoint must then
// have. The roads are given as pairs of end points.
struct MeetCase {
    const char* name;
    std::vector<std::pair<glm::vec2, glm::vec2>> roads;
    void (ObjectBuilderScript::*place)();
    const char* exits;
};

// A junction's checkpoint opens the ways roads really lead on from it; in open ground, where
// the designer has yet to lay the roads, it keeps the piece's own.
TEST_F(MazeEditorTest, AJunctionsExitsFollowTheRoadsThatMeetThere) {
    // The side street adds R to the straight street's UD. The street that starts at 0, 0 and runs
    // to x 10 leaves the T-junction only D of its own UDL. A street 3 units to the side does not
    // reach the cell, so that crossing keeps all four, as in open ground.
    const MeetCase cases[] = {
        {"crossing on a straight street",
         {{{-10, 0}, {10, 0}}},
         &ObjectBuilderScript::LobFour,
         "UD"},
        {"crossing where a side street starts",
         {{{-10, 0}, {10, 0}}, {{0, 0}, {0, 10}}},
         &ObjectBuilderScript::LobFour,
         "URD"},
        {"T-junction at a street's end",
         {{{0, 0}, {10, 0}}},
         &ObjectBuilderScript::LobCrossLeft,
         "D"},
        {"crossing beside a street, not on it",
         {{{-10, 3}, {10, 3}}},
         &ObjectBuilderScript::LobFour,
         "URDL"},
        {"crossing in open ground", {}, &ObjectBuilderScript::LobFour, "URDL"},
    };
    for (const MeetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(RoadsLevel(_dir, c.roads));
        std::invoke(c.place, *builder);
        EXPECT_EQ(editor->level().entries().back()["exits"], c.exits);
    }
    // The builder's own straight pieces are roads too.
    Open(_dir / "pieces.json");
    // The two straight pieces lie at 0, 0 and 4, 0, and the crossing goes between them at 2, 0. It
    // meets one above and one below, hence UD.
    builder->LobDirectVertical();
    builder->ChangePositionDown();
    builder->ChangePositionDown();
    builder->LobDirectVertical();
    builder->ChangePositionUp();
    builder->LobFour();
    EXPECT_EQ(editor->level().entries().back()["exits"], "UD");
}

// Without a named file the builder works on a copy in the data folder, made once and then
// kept, so the shipped level is never edited by accident.
TEST_F(MazeEditorTest, TheDefaultFileIsACopyInTheDataFolder) {
    const fs::path shipped = CopyFixture();
    const std::string original = ReadAll(shipped);
    const fs::path data = _dir / "data";
    // The copy goes into a levels folder under the data folder and keeps the shipped file's name.
    const fs::path copy = MazeLevelFile::WorkingCopy(data, shipped);
    EXPECT_EQ(copy, data / "levels" / shipped.filename());
    EXPECT_EQ(ReadAll(copy), original);

    Open(copy);
    builder->LobFour();
    Press({KeyCode::S});
    EXPECT_EQ(ReadAll(shipped), original);
    const std::string edited = ReadAll(copy);
    EXPECT_NE(edited, original);
    // A second call must find the existing copy and leave it alone; copying again would wipe out
    // the edits just saved.
    EXPECT_EQ(MazeLevelFile::WorkingCopy(data, shipped), copy);
    EXPECT_EQ(ReadAll(copy), edited);
}

// P plays the level as it stands, unsaved work too, with the hero at the cursor and heading
// along the roads there; back from the round the work, its history and the cursor are kept.
TEST_F(MazeEditorTest, PlayFromHereStartsTheLevelWithTheHeroAtTheCursorAndComesBack) {
    const fs::path file = _dir / "play.json";
    std::vector<fs::path> played;
    // This opening differs from the fixture's Open by a third argument: a callback that stores the
    // path it is given. The test can then read the level that would be played without starting a
    // round.
    auto open = [&] {
        engine::SceneManager::Register(kEditorScene, "MazeEditor", [&](engine::Scene& scene) {
            MazeEditor::BuildScene(scene, file, [&](const fs::path& p) { played.push_back(p); });
        });
        engine::SceneManager::LoadScene(kEditorScene);
        engine::SceneManager::ApplyPending();
        world.Frame();
        editor = world.scene().FindObjectOfType<MazeEditor>();
        builder = editor->Builder;
    };
    open();
    Choose("Coin");
    // Four steps of 2 bring the cursor to 0, 8, on the template's street.
    Press({KeyCode::RightArrow});
    Press({KeyCode::RightArrow});
    Press({KeyCode::RightArrow});
    Press({KeyCode::RightArrow});
    Press({KeyCode::Space});
    Press({KeyCode::P});
    ASSERT_EQ(played.size(), 1u);
    const auto data = LevelData::Load(played[0]);
    ASSERT_TRUE(data) << data.error;
    const LevelEntry* hero = data.data->OfKind("hero")[0];
    // The hero stands at the cursor with the exits of that spot: the street goes on both ways
    // there, so R and L. The coin, not saved yet, is in the played level as well.
    EXPECT_EQ(hero->at, glm::vec2(0, 8));
    EXPECT_EQ(hero->Text("exits"), "RL");
    EXPECT_EQ(data.data->OfKind("coin").size(), 1u);
    // What is played is written elsewhere; the level's own file must not appear before a save.
    EXPECT_FALSE(fs::exists(file));

    open();
    EXPECT_EQ(builder->Position, glm::vec2(0, 8));
    // The state carried over includes that the work is unsaved. The size is the template's plus
    // the coin, and one undo removes the coin, so the history came back too.
    EXPECT_TRUE(editor->level().dirty());
    const std::size_t fresh = MazeLevelFile::Template("t")["entries"].size();
    EXPECT_EQ(editor->level().size(), fresh + 1);
    Press({KeyCode::Z});
    EXPECT_EQ(editor->level().size(), fresh);
    // A later opening is a fresh start from the file.
    open();
    // The carried state is used up by the first opening after play. As nothing was ever saved,
    // this one begins again with the cursor at 0, 0.
    EXPECT_EQ(builder->Position, glm::vec2(0, 0));
}

// A click puts the cursor on the cell under the pointer and leaves the view; a drag carries
// the ground under the pointer along with it and leaves the cursor.
TEST_F(MazeEditorTest, AClickPlacesTheCursorAndADragPansTheView) {
    Open(EmptyLevel());
    auto pointer = [&](glm::vec2 canvas, bool held) {
        engine::InputFrame frame;
        frame.pointerHeld = held;
        frame.pointerPosition = engine::ScreenLayout::ToPixels(canvas);
        world.Frame(0.02, frame);
    };
    // The point is off centre on purpose of the check: cells lie 2 apart, so 8.3 goes to 8 and 3.8
    // goes to 4.
    const auto target = MazeNumbering::ToWorking(*editor->Eye, {8.3f, 0.0f, 3.8f});
    ASSERT_TRUE(target.has_value());
    const glm::vec3 eyeBefore = editor->Eye->transform().position();
    // Held for one frame and released at the same point makes a click; the view is compared before
    // and after, since placing the cursor this way must not recentre it.
    pointer(*target, true);
    pointer(*target, false);
    EXPECT_EQ(builder->Position, glm::vec2(8, 4));
    EXPECT_TRUE(Near(editor->Eye->transform().position(), eyeBefore));

    const glm::vec2 from{384, 700};
    const glm::vec2 to{300, 500};
    // The ground point is taken before the drag starts, because the same canvas point shows other
    // ground once the view has moved.
    const auto grabbed = MazeNumbering::ToGround(*editor->Eye, from);
    ASSERT_TRUE(grabbed.has_value());
    pointer(from, true);
    // The pointer travels in five steps of about 17 units left and 40 up with the button held, as
    // a drag arrives over several frames.
    for (int i = 1; i <= 5; ++i) {
        pointer(glm::mix(from, to, static_cast<float>(i) / 5.0f), true);
    }
    pointer(to, false);
    EXPECT_EQ(builder->Position, glm::vec2(8, 4));
    const auto under = MazeNumbering::ToGround(*editor->Eye, to);
    ASSERT_TRUE(under.has_value());
    // The ground first grabbed must now lie under the pointer's end point, within half a unit. The
    // cursor has not moved, so the release was not taken for a click.
    EXPECT_LT(glm::distance(*under, *grabbed), 0.5f);
}

// N picks a field of the entry under the cursor and V steps it through values picked from the
// level: the exits roads open, a direction, the doors a button may work, the world's tasks.
TEST_F(MazeEditorTest, ThePropertyPanelSetsFieldsFromChoicesTheLevelOffers) {
    Open(RoadsLevel(_dir, {{{-10, 0}, {10, 0}}, {{0, -10}, {0, 10}}}));
    // Reads a field of the last entry selected under the cursor, the one just placed there. A
    // missing field gives null, which keeps it apart from an empty list.
    auto value = [&](const char* field) {
        const Json& e = editor->level().entries()[editor->Selection().back()];
        return e.contains(field) ? e[field] : Json();
    };
    Choose("Checkpoint");
    Press({KeyCode::Space});
    EXPECT_EQ(value("exits"), "URDL");
    // V goes round the choices: after all four exits comes none, then U. The undo that follows
    // takes back one step of V, not the whole piece.
    Press({KeyCode::V});
    EXPECT_EQ(value("exits"), "");
    Press({KeyCode::V});
    EXPECT_EQ(value("exits"), "U");
    Press({KeyCode::Z});
    EXPECT_EQ(value("exits"), "");

    builder->Position = {6, 0};
    Choose("Jump pad");
    Press({KeyCode::Space});
    EXPECT_EQ(value("dir"), "up");
    Press({KeyCode::V});
    EXPECT_EQ(value("dir"), "right");

    builder->Position = {-30, 0};
    Choose("Timed door across Up - Down");
    Press({KeyCode::Space});
    // The id is copied out, as it is needed after more entries have been added.
    const Json door = editor->level().entries().back()["id"];
    builder->Position = {-40, 0};
    Choose("Door button");
    Press({KeyCode::Space});
    EXPECT_EQ(value("doors")[0]["door"], door);
    // The button starts out linked to the door. V then steps through no field at all, an empty
    // list, and the door again, so three presses come back to the start.
    const Json steps[] = {Json(), Json::array(), Json::array({Json{{"door", door}}})};
    for (const Json& step : steps) {
        Press({KeyCode::V});
        EXPECT_EQ(value("doors"), step);
    }

    builder->Position = {20, 20};
    Choose("Task point");
    Press({KeyCode::Space});
    const Json first = value("task");
    Press({KeyCode::V});
    // The tasks themselves are not fixed here; it is enough that V moves on to a different one.
    // The save then shows that the chosen values make a valid level.
    EXPECT_NE(value("task"), first);
    std::string message;
    EXPECT_TRUE(editor->level().Save(message)) << message;
}

// Roads laid later up to a junction open its checkpoint that way, and its look follows.
TEST_F(MazeEditorTest, RoadsLaidUpToAJunctionLaterOpenItsCheckpoint) {
    Open(RoadsLevel(_dir, {{{-10, 0}, {10, 0}}}));
    Choose("Crossing");
    Press({KeyCode::Space});
    // The id is copied as a string because later edits may replace the entries it was read from.
    const std::string id = editor->level().entries().back()["id"];
    EXPECT_EQ(EntryWithId(editor->level(), id)["exits"], "UD");
    Choose("Straight road, Left - Right");
    // The road piece at 0, 2 fills the cell next to the crossing on its right, so its near end
    // touches the crossing's cell and adds R.
    Press({KeyCode::RightArrow});
    Press({KeyCode::Space});
    EXPECT_EQ(EntryWithId(editor->level(), id)["exits"], "URD");
    // A road that ends short of the junction's cell opens nothing.
    Press({KeyCode::LeftArrow});
    // Together with the step before, the cursor goes from z 2 to -6. Roads at -6 and then -4 still
    // leave a gap to the crossing; the one at -2 closes it, and only then does L open.
    Press({KeyCode::LeftArrow});
    Press({KeyCode::LeftArrow});
    Press({KeyCode::LeftArrow});
    Press({KeyCode::Space});
    EXPECT_EQ(EntryWithId(editor->level(), id)["exits"], "URD");
    Press({KeyCode::RightArrow});
    Press({KeyCode::Space});
    EXPECT_EQ(EntryWithId(editor->level(), id)["exits"], "URD");
    Press({KeyCode::RightArrow});
    Press({KeyCode::Space});
    EXPECT_EQ(EntryWithId(editor->level(), id)["exits"], "URDL");
    // The checkpoint is looked up again by name after the edits, so the flags come from the object
    // that stands in the scene now.
    const auto* stop = world.scene().Find("PlacerStops/" + id)->GetComponent<StopLogic>();
    EXPECT_TRUE(stop->CanMoveLeft && stop->CanMoveRight && stop->CanMoveUp && stop->CanMoveDown);
    // The road and the exit it opened are one change, so a single undo takes back both and the
    // checkpoint does not keep a way into nowhere.
    Press({KeyCode::Z});
    EXPECT_EQ(EntryWithId(editor->level(), id)["exits"], "URD");
}
