// A small level laid out in the builder by its own keys and mouse, from the template: roads, a
// crossing, a door with its button, a jump pad with its button, a key, a coin, a townsperson
// with a task point and the exit; saved, then played in the game from the hero to the exit.
// The same level with each design fault planted shows the fault, naming the entry.
#include <filesystem>
#include <fstream>
#include <functional>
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
    // Clicks the ground at `at`, which puts the cursor there; a point out of sight is brought
    // into it by zooming out.
    void Click(glm::vec2 at) {
        auto seen = MazeNumbering::ToWorking(*editor->Eye, {at.x, 0.0f, at.y});
        for (int zoom = 0; zoom < 8 && !seen; ++zoom) {
            Press(KeyCode::Minus);
            seen = MazeNumbering::ToWorking(*editor->Eye, {at.x, 0.0f, at.y});
        }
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

namespace {

bool Reported(const MazeEditor& editor, const std::string& entry, const std::string& problem) {
    for (const auto& f : editor.findings()) {
        if (f.entry == entry && f.problem.find(problem) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string Findings(const MazeEditor& editor) {
    std::string out;
    for (const auto& f : editor.findings()) {
        out += MazeChecks::Describe(f) + "\n";
    }
    return out;
}

std::string IdAt(MazeEditor& editor, const std::string& kind) {
    for (std::size_t i : editor.Selection()) {
        const auto& e = editor.level().entries()[i];
        if (e.value("kind", "") == kind) {
            return e.value("id", "");
        }
    }
    return {};
}

}  // namespace

TEST_F(MazeBuilderWalk, ALevelLaidOutByHandPlaysFromTheHeroToTheExitAndShowsEachFault) {
    const fs::path file = fs::path(world.dir()) / "handmade.json";
    Open(file);
    // The exit goes to the far end of a longer street.
    Click({0, 24});
    Press(KeyCode::M);
    Click({0, 44});
    Press(KeyCode::M);
    Choose("Straight road, Left - Right");
    Click({0, 24});
    for (int z = 24; z <= 44; z += 2) {
        Press(KeyCode::Space);
        Press(KeyCode::RightArrow);
    }
    // A side street up from a crossing, a jump pad at its end and the pad's button on it.
    Choose("Straight road, Up - Down");
    for (float x : {-2.0f, -4.0f, -6.0f}) {
        Click({x, 30});
        Press(KeyCode::Space);
    }
    PlaceAt({0, 30}, "Crossing");
    PlaceAt({-6, 30}, "Jump pad");
    PlaceAt({-4, 30}, "Jump pad button");
    // A door the hero opens on his way with the button before it.
    PlaceAt({0, 38}, "Timed door across Left - Right");
    PlaceAt({0, 22}, "Door button");
    // One of the template's keys moves over, a coin, and a townsperson with his task point.
    Click({0, 18});
    Press(KeyCode::X);
    PlaceAt({0, 26}, "Key");
    PlaceAt({0, 28}, "Coin");
    PlaceAt({6, 14}, "Townsperson");
    PlaceAt({6, 18}, "Task point");
    ASSERT_TRUE(editor->findings().empty()) << Findings(*editor);
    Press(KeyCode::S);
    ASSERT_FALSE(editor->level().dirty()) << editor->message();

    const auto laid = LevelData::Load(file);
    ASSERT_TRUE(laid) << laid.error;
    for (const char* kind : {"road", "checkpoint", "door", "groundButton", "jumpPad", "jumpButton",
                             "key", "coin", "townsperson", "taskPoint", "exit"}) {
        EXPECT_FALSE(laid.data->OfKind(kind).empty()) << kind;
    }
    EXPECT_EQ(
        laid.data->FindById(
            laid.data->OfKind("groundButton")[0]->fields["doors"][0]["door"].get<std::string>()),
        laid.data->OfKind("door")[0]);

    // Each fault planted by hand is reported naming its entry, and F takes the cursor there.
    struct Plant {
        const char* name;
        glm::vec2 at;
        std::function<void()> plant;
        std::function<std::string()> entry;
        const char* problem;
    };
    const std::string hero = "level";
    std::string button;
    const Plant plants[] = {
        {"no hero", {0, 0}, [&] { Press(KeyCode::X); }, [&] { return hero; }, "has no hero"},
        {"a crossing in open ground",
         {12, 40},
         [&] {
             Choose("Crossing");
             Press(KeyCode::Space);
         },
         [&] { return IdAt(*editor, "checkpoint"); },
         "leads off the road"},
        {"checkpoints too close",
         {0, 32},
         [&] {
             Choose("Checkpoint");
             Press(KeyCode::Space);
         },
         [&] { return IdAt(*editor, "checkpoint"); },
         "closer than 4"},
        {"a door's button left without its door",
         {0, 38},
         [&] { Press(KeyCode::X); },
         [&] { return button; },
         "will not load"},
    };
    Click({0, 22});
    button = IdAt(*editor, "groundButton");
    for (const Plant& p : plants) {
        SCOPED_TRACE(p.name);
        Click(p.at);
        p.plant();
        const std::string entry = p.entry();
        EXPECT_TRUE(Reported(*editor, entry, p.problem)) << entry << "\n" << Findings(*editor);
        // F goes round the findings, taking the cursor to each.
        const std::size_t count = editor->findings().size();
        for (std::size_t i = 0; i < count && editor->message().find(entry) == std::string::npos;
             ++i) {
            Press(KeyCode::F);
        }
        EXPECT_NE(editor->message().find(entry), std::string::npos) << editor->message();
        for (const auto& f : editor->findings()) {
            if (f.entry == entry && entry != hero) {
                EXPECT_EQ(builder->Position, glm::round(f.at / 2.0f) * 2.0f);
            }
        }
        Press(KeyCode::Z);
        EXPECT_TRUE(editor->findings().empty()) << Findings(*editor);
    }

    EXPECT_TRUE(PlayToTheExit(file, 60.0));
}
