// The walkthrough bot on small streets: it finds its way through the checkpoints, starts the
// story's first tasks with taps, reads their dialogs to the end, and says where it gets stuck.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayMaze.h"
#include "engine/EventLog.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/InputRecording.h"
#include "framework/file_system/FileManager.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"

namespace {

using D = HeroMoveDirection;
using Goal = AutoplayMaze::Goal;

std::string Fixture(const std::string& name) {
    return std::string(RUVA_FIXTURES) + "/autoplay/" + name;
}

// The fixture's streets: the start, a dead end to its left, and a loop round to the rubble.
AutoplayMaze Streets(AutoplayMaze::Exits startExits = {false, true, false, true}) {
    return AutoplayMaze::FromNodes({
        {"start", {-30.0f, -82.0f}, startExits},
        {"wayToFarm", {-30.0f, -86.0f}, {false, true, false, false}},
        {"bendNorth", {-30.0f, -74.0f}, {false, false, true, true}},
        {"bendEast", {-22.0f, -74.0f}, {true, false, false, true}},
        {"bendSouth", {-22.0f, -92.0f}, {true, true, false, false}},
        {"rubble", {-30.0f, -92.0f}, {false, false, true, false}},
    });
}

TEST(AutoplayMaze, FindsTheWayWithTheFewestCheckpoints) {
    struct Case {
        const char* what;
        Goal goal;
        bool found;
        D first;
        std::vector<int> nodes;
    };
    const Case cases[] = {
        {"the dead end next door", {{-30.0f, -86.0f}, false}, true, D::Left, {1}},
        {"round the loop, never through the wall",
         {{-30.0f, -92.0f}, false},
         true,
         D::Right,
         {2, 3, 4, 5}},
        {"already there", {{-30.0f, -82.0f}, false}, true, D::Idle, {}},
        {"an item on the loop is run over on the way",
         {{-26.0f, -74.0f}, true},
         true,
         D::Right,
         {2, 3}},
        {"a point between checkpoints cannot be stood on",
         {{-26.0f, -74.0f}, false},
         false,
         D::Idle,
         {}},
    };
    const AutoplayMaze maze = Streets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto route = maze.Find({-30.5f, -82.0f}, 0, {false, true, false, true}, c.goal);
        EXPECT_EQ(route.found, c.found);
        EXPECT_EQ(route.first, c.first);
        EXPECT_EQ(route.nodes, c.nodes);
    }
}

TEST(AutoplayMaze, FollowsTheHerosOwnExitsFirstAndTheCheckpointsAfter) {
    // Standing between checkpoints, the hero may only run the ways he was given.
    auto route =
        Streets().Find({-30.0f, -78.0f}, -1, {false, false, false, true}, {{-30.0f, -86.0f}});
    ASSERT_TRUE(route.found);
    EXPECT_EQ(route.first, D::Left);
    EXPECT_EQ(route.nodes, (std::vector<int>{0, 1}));
    route = Streets().Find({-30.0f, -78.0f}, -1, {false, true, false, false}, {{-30.0f, -86.0f}});
    ASSERT_TRUE(route.found);
    EXPECT_EQ(route.first, D::Right);
    EXPECT_EQ(route.nodes, (std::vector<int>{2, 0, 1}));
    // A closed exit at the start walls the dead end off.
    const AutoplayMaze maze = Streets({false, true, false, false});
    route = maze.Find({-30.0f, -82.0f}, 0, {false, true, false, false}, {{-30.0f, -86.0f}});
    EXPECT_FALSE(route.found);
    // A hero stopped off a checkpoint's centre is still on it.
    EXPECT_EQ(maze.NodeAt({-28.4f, -83.4f}), 0);
    EXPECT_EQ(maze.NodeAt({-28.0f, -82.0f}), -1);
    EXPECT_EQ(maze.Describe({-30.2f, -91.0f}), "checkpoint rubble at (-30, -92)");
}

TEST(AutoplayMaze, KeepsClearOfPlacesWhereHeroesWereLostWhileThereIsAnotherWay) {
    // Two ways from the start to the rubble: round the loop, or straight through the dead
    // end once it is open.
    AutoplayMaze maze = Streets();
    std::vector<AutoplayMaze::Node> nodes = maze.nodes();
    nodes[1].exits = {false, true, false, true};
    nodes[5].exits = {false, true, true, false};
    maze = AutoplayMaze::FromNodes(nodes);
    const Goal rubble{{-30.0f, -92.0f}, false};
    auto route = maze.Find({-30.0f, -82.0f}, 0, {false, true, false, true}, rubble);
    EXPECT_EQ(route.first, D::Left);
    route = maze.Find({-30.0f, -82.0f}, 0, {false, true, false, true}, rubble, {{-30.0f, -89.0f}});
    EXPECT_EQ(route.first, D::Right);
    EXPECT_EQ(route.nodes, (std::vector<int>{2, 3, 4, 5}));
    // With danger on both ways, the shorter one is tried again.
    route = maze.Find({-30.0f, -82.0f}, 0, {false, true, false, true}, rubble,
                      {{-30.0f, -89.0f}, {-26.0f, -74.0f}});
    EXPECT_EQ(route.first, D::Left);
}

// A new game on a fixture level with the world-1 script, started on the main menu.
class AutoplayGame : public ::testing::Test {
protected:
    void Start(const std::string& level) {
        world = std::make_unique<enginetest::World>();
        FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
        auto loaded = LevelData::Load(Fixture(level));
        ASSERT_TRUE(loaded) << loaded.error;
        GameScenes::Register(*loaded.data);
        engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
        engine::SceneManager::ApplyPending();
    }
    void TearDown() override {
        FileManager::SetFolder(nullptr);
        world.reset();
    }
    AutoplayReport Play(long frames, engine::InputRecording* record = nullptr) {
        AutoplayBot bot(engine::Engine::Current()->loop(), 1.0 / 60.0);
        return bot.Run(frames, record);
    }
    LevelContoller* Level() {
        return engine::SceneManager::GetActiveScene()->FindObjectOfType<LevelContoller>();
    }

    std::unique_ptr<enginetest::World> world;
};

TEST_F(AutoplayGame, WalksToTheFirstTasksStartsThemAndReadsTheirDialogsToTheEnd) {
    Start("first_tasks.json");
    engine::InputRecording record;
    const AutoplayReport report = Play(6000, &record);

    ASSERT_EQ(report.tasks.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(report.tasks[i].task, i == 0 ? 16 : 6);
        EXPECT_EQ(report.tasks[i].hero, 1);
        EXPECT_EQ(report.tasks[i].step, static_cast<int>(i));
        EXPECT_TRUE(report.tasks[i].success);
    }
    EXPECT_LT(report.tasks[0].frame, report.tasks[1].frame);
    // The dialogs ran to their ends: their outcomes are in the records.
    EXPECT_FALSE(RuvaLife::Tasks().GetTaskModel(1, 16)->IsActive);
    EXPECT_EQ(RuvaLife::Tasks().GetTaskModel(1, 6)->QuestNum, 1);
    EXPECT_FALSE(RuvaLife::Tasks().GetTaskModel(1, 6)->IsHightLight);
    // The rubble lies round the loop: the hero went all the way and stands on it.
    ASSERT_NE(Level(), nullptr);
    const glm::vec3 at = Level()->Hero()->transform().position();
    EXPECT_NEAR(at.x, -30.0f, 1.5f);
    EXPECT_NEAR(at.z, -92.0f, 1.5f);
    // The player's choice of manual control was made with the menu's options.
    EXPECT_EQ(RuvaLife::ControlType(), RuvaLife::ControlTypes::Stopper);
    // The next step's task has no point in these streets, and the report says so.
    ASSERT_TRUE(report.stuck.has_value());
    EXPECT_EQ(report.stuck->step, 2);
    EXPECT_EQ(report.stuck->task, 7);
    EXPECT_EQ(report.stuck->reason, "the level has no task point for task 7");
    EXPECT_FALSE(report.theEnd);
    EXPECT_EQ(report.stepsDone, 2);
    EXPECT_EQ(report.episodes, std::vector<int>{1});
    EXPECT_EQ(report.frames, static_cast<long>(record.frames.size()));
    EXPECT_LT(report.frames, 6000);
}

TEST_F(AutoplayGame, SaysWhereTheWayIsWalledOff) {
    Start("walled_off.json");
    const AutoplayReport report = Play(6000);
    EXPECT_TRUE(report.tasks.empty());
    ASSERT_TRUE(report.stuck.has_value());
    EXPECT_EQ(report.stuck->task, 16);
    EXPECT_EQ(report.stuck->reason,
              "no way to task 16 from checkpoint start at (-30, -82) (hero 1)");
}

TEST_F(AutoplayGame, RestartsAfterALossFromTheLastSavedStep) {
    Start("fire_on_the_loop.json");
    const AutoplayReport report = Play(4000);
    // The fire on the only way to the rubble takes the hero each time; every loss is answered
    // with the lose panel's restart, and the bot goes on from the last saved step.
    EXPECT_GE(report.losses, 2);
    EXPECT_EQ(report.restarts, report.losses);
    ASSERT_FALSE(report.tasks.empty());
    EXPECT_EQ(report.tasks[0].task, 16);
    for (std::size_t i = 1; i < report.tasks.size(); ++i) {
        EXPECT_EQ(report.tasks[i].task, 6) << i;
    }
    EXPECT_FALSE(report.stuck.has_value()) << report.stuck->reason;
    EXPECT_EQ(report.stepsDone, 1);
}

TEST_F(AutoplayGame, RewindsToAnUnsavedStepWhenTheHeroIsLostAfterIt) {
    // The rubble's remark is not saved; the fire on the short way to the wizard takes the
    // hero after it, and the restart brings back the saved progress without the remark.
    Start("loss_after_unsaved_step.json");
    const AutoplayReport report = Play(8000);
    EXPECT_EQ(report.losses, 1);
    EXPECT_EQ(report.restarts, 1);
    std::vector<std::pair<int, int>> tasks;  // task and step
    for (const AutoplayTaskRun& run : report.tasks) {
        EXPECT_TRUE(run.success) << "task " << run.task;
        tasks.emplace_back(run.task, run.step);
    }
    // The rubble is looked at again before the wizard, who only helps with a known stone.
    EXPECT_EQ(tasks, (std::vector<std::pair<int, int>>{{16, 0}, {6, 1}, {6, 1}, {7, 2}}));
    EXPECT_EQ(RuvaLife::Tasks().GetTaskModel(1, 6)->QuestNum, 1);
    EXPECT_EQ(RuvaLife::Tasks().GetTaskModel(1, 7)->QuestNum, 2);
    ASSERT_TRUE(report.stuck.has_value());
    EXPECT_EQ(report.stuck->reason, "the level has no task point for task 4");
    EXPECT_EQ(report.stepsDone, 3);
}

TEST_F(AutoplayGame, StopsAtTheFrameBudget) {
    Start("first_tasks.json");
    const AutoplayReport report = Play(200);
    EXPECT_EQ(report.frames, 200);
    EXPECT_FALSE(report.stuck.has_value());
    EXPECT_FALSE(report.theEnd);
}

// The program prints the report as JSON and tells by its exit status that the end was not
// reached.
TEST(AutoplayProgram, PrintsItsReportAsJson) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("ruva-autoplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string command = std::string(RUVA_BINARY) + " --headless --autoplay --frames 6000" +
                                " --level " + Fixture("first_tasks.json") + " --data-dir " +
                                dir.string() + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        out.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(WEXITSTATUS(status), 3);
    const nlohmann::json report = nlohmann::json::parse(out);
    ASSERT_EQ(report["tasks"].size(), 2u);
    EXPECT_EQ(report["tasks"][0]["task"], 16);
    EXPECT_EQ(report["tasks"][1]["task"], 6);
    EXPECT_EQ(report["tasks"][1]["hero"], 1);
    EXPECT_EQ(report["theEnd"], false);
    EXPECT_EQ(report["stuck"]["task"], 7);
    EXPECT_EQ(report["final"]["episode"], 1);
}

}  // namespace
