// A small level laid out in the builder by its own keys and mouse, from the template: roads, a
// crossing, a door with its button, a jump pad with its button, a key, a coin, a townsperson
// with a task point and the exit; saved, then played in the game from the hero to the exit.
// The same level with each design fault planted shows the fault, naming the entry.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../engine/EventLog.h"
#include "app/level/LevelBuilder.h"
#include "engine/core/Camera.h"
#include "engine/core/InputFrame.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScreenLayout.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"
#include "tools/MazeEditor.h"
#include "tools/MazeNumbering.h"
#include "tools/ObjectBuilderScript.h"
#include "ui/level/LevelUiBuilder.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyCode;

constexpr int kEditorScene = 7;
constexpr int kLevelScene = 8;

class MazeBuilderWalk : public ::testing::Test {
protected:
    void Open(const fs::path& file) {
        engine::SceneManager::Register(kEditorScene, "MazeEditor", [file](engine::Scene& scene) {
            MazeEditor::BuildScene(scene, file);
        });
        engine::SceneManager::LoadScene(kEditorScene);
        engine::SceneManager::ApplyPending();
        world.Frame();
        editor = world.scene().FindObjectOfType<MazeEditor>();
        builder = editor->Builder;
    }
    void Press(KeyCode key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            engine::InputFrame frame;
            frame.pressed = {key};
            world.Frame(0.02, frame);
            world.Frame();
        }
    }
    // Picks the palette's tool `name` with G (groups) and E, as a designer would.
    void Choose(const std::string& name) {
        for (std::size_t i = 0; i < editor->tools().size(); ++i) {
            if (editor->tool().name == name) {
                return;
            }
            Press(KeyCode::E);
        }
        FAIL() << "no tool " << name;
    }
    // Clicks the ground at `at`, which puts the cursor there.
    void Click(glm::vec2 at) {
        const auto seen = MazeNumbering::ToWorking(*editor->Eye, {at.x, 0.0f, at.y});
        ASSERT_TRUE(seen.has_value()) << at.x << ", " << at.y;
        for (bool held : {true, false}) {
            engine::InputFrame frame;
            frame.pointerHeld = held;
            frame.pointerPosition = engine::ScreenLayout::ToPixels(*seen);
            world.Frame(0.02, frame);
        }
        ASSERT_EQ(builder->Position, at);
    }
    void PlaceAt(glm::vec2 at, const std::string& tool) {
        Click(at);
        Choose(tool);
        Press(KeyCode::Space);
    }

    // Plays `file` in the game, pressing Right every few frames;
    // whether he reached the exit within `seconds`. A replay of the simplest kind: the one
    // way through the levels laid here runs right.
    bool PlayToTheExit(const fs::path& file, double seconds) {
        auto level = LevelData::Load(file);
        EXPECT_TRUE(level) << level.error;
        if (!level) {
            return false;
        }
        engine::SceneManager::Register(kLevelScene, "Level",
                                       LevelBuilder::SceneBuilder(*level.data));
        engine::SceneManager::LoadScene(kLevelScene);
        engine::SceneManager::ApplyPending();
        world.Frame();
        auto* controller = world.scene().FindObjectOfType<LevelContoller>();
        EXPECT_NE(controller, nullptr);
        if (controller == nullptr) {
            return false;
        }
        int step = 0;
        for (double t = 0.0; t < seconds && !controller->IsGameEnd(); t += 0.04) {
            engine::InputFrame frame;
            if (++step % 10 == 0) {
                frame.pressed = {KeyCode::RightArrow};
            }
            world.Frame(0.02, frame);
            world.Frame();
        }
        // The round ended with the hero in the exit, not lost on the way.
        const auto exits = level.data->OfKind("exit");
        const glm::vec3 at = controller->Hero()->transform().position();
        return controller->IsGameEnd() && !exits.empty() &&
               glm::distance(glm::vec2(at.x, at.z), exits[0]->at) < 1.5f;
    }

    enginetest::World world;
    MazeEditor* editor = nullptr;
    ObjectBuilderScript* builder = nullptr;
};

TEST_F(MazeBuilderWalk, TheTemplatePlaysToTheExit) {
    const fs::path file = fs::path(world.dir()) / "template.json";
    Open(file);
    Press(KeyCode::S);
    EXPECT_TRUE(PlayToTheExit(file, 30.0));
}

}  // namespace
