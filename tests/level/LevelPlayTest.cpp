// Plays the corridor fixture through the real scene with injected keys and swipes.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/level/LevelBuilder.h"
#include "engine/EventLog.h"
#include "engine/core/InputFrame.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "level/objects/ExitLogic.h"
#include "state/RuvaLife.h"

namespace {

using engine::InputFrame;
using engine::KeyCode;
using D = HeroMoveDirection;
using Control = RuvaLife::ControlTypes;

// Each test makes its own play, with a new world and level. The level starts paused by its intro,
// so tests call LevelGo before they expect the hero to move.
class LevelPlay {
public:
    explicit LevelPlay(Control control, const std::string& file = "corridors.json") {
        auto loaded = LevelData::Load(std::string(RUVA_FIXTURES) + "/level/" + file);
        // An ASSERT returns from the function, which a constructor does not allow, so a failed
        // load is only recorded here.
        EXPECT_TRUE(loaded) << loaded.error;
        controller = &LevelBuilder::Build(world.scene(), *loaded.data);
        world.Frame();
        // The control type is shared state outside the world, so it is set for each play and
        // nothing carries over from an earlier test.
        RuvaLife::ControlType() = control;
    }

    HeroMan& hero() const { return *controller->Hero(); }
    // The ground plane as a pair: the second value is the world's z. In this level Right raises y
    // and Up lowers x.
    glm::vec2 at() const {
        const glm::vec3 p = hero().transform().position();
        return {p.x, p.z};
    }

    // Each frame is a fixed 0.02 seconds, which makes the distances in the tests exact. At 12
    // units a second, one step is 0.24.
    void Frame(const InputFrame& input = {}) { world.Frame(0.02, input); }
    // The key counts as pressed for this one frame only, as the next Frame starts from an empty
    // input.
    void Key(KeyCode key) {
        InputFrame input;
        input.pressed = {key};
        Frame(input);
    }
    // A drag of `delta` pixels over three frames, then the release.
    void Swipe(glm::vec2 delta) {
        // The pointer must first be seen held at the start, then held at the moved position, then
        // not held. The last frame's empty input is the release.
        const glm::vec2 start{300.0f, 500.0f};
        InputFrame down;
        down.pointerHeld = true;
        down.pointerPosition = start;
        Frame(down);
        InputFrame drag = down;
        drag.pointerPosition = start + delta;
        Frame(drag);
        Frame();
    }
    // Runs frames until `done` holds; false after `limit` frames.
    bool RunUntil(const std::function<bool()>& done, int limit = 400) {
        // The condition is tested before each frame and once more after the last, so a result
        // reached by the final frame still counts. If it already holds, no frame is run. The
        // default limit of 400 frames is 8 seconds of play.
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }
    // Returns at once if the hero has not started moving yet, so a move must have taken effect
    // before the call.
    bool RunUntilStanding() {
        return RunUntil([&] { return hero().LastMoveDir() == D::Idle; });
    }

    // The save files by name, with their contents.
    std::map<std::string, std::string> SaveFiles() const {
        // Subfolders are searched too, but the key is the bare file name.
        std::map<std::string, std::string> files;
        for (const auto& f : std::filesystem::recursive_directory_iterator(world.dir())) {
            if (f.path().extension() == ".kfd") {
                std::ifstream in(f.path(), std::ios::binary);
                files[f.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
            }
        }
        return files;
    }
    std::set<std::string> SaveNames() const {
        std::set<std::string> names;
        for (const auto& [name, bytes] : SaveFiles()) {
            names.insert(name);
        }
        return names;
    }

    // The controller below points into this world's scene, so it is valid only as long as the
    // world is.
    enginetest::World world;
    LevelContoller* controller = nullptr;
};

// Everything but the three named directions maps to the right arrow, Idle included, so callers
// pass only real directions.
KeyCode KeyOf(D dir) {
    switch (dir) {
        case D::Up:
            return KeyCode::UpArrow;
        case D::Down:
            return KeyCode::DownArrow;
        case D::Left:
            return KeyCode::LeftArrow;
        default:
            return KeyCode::RightArrow;
    }
}

// The same key is given twice: during the pause it moves nothing, and after LevelGo it starts the
// run.
TEST(LevelPlayTest, InputWaitsForTheIntroToGo) {
    LevelPlay play(Control::Dynamic);
    EXPECT_TRUE(play.controller->IsGameOnPause());
    play.Key(KeyCode::RightArrow);
    play.Frame();
    EXPECT_EQ(play.hero().LastMoveDir(), D::Idle);
    EXPECT_EQ(play.at(), glm::vec2(0.0f, 0.0f));
    play.controller->LevelGo();
    play.Key(KeyCode::RightArrow);
    play.Frame();
    EXPECT_EQ(play.hero().LastMoveDir(), D::Right);
    EXPECT_GT(play.at().y, 0.0f);
}

// LastMoveDir is what the hero really does, and MoveDirection is what the player wants. At a
// closed exit the two part: he stays Idle while the wish remains Up.
TEST(LevelPlayTest, StandingHeroIntoAClosedExitStaysAndKeepsTheWish) {
    LevelPlay play(Control::Dynamic);
    play.controller->LevelGo();
    play.Key(KeyCode::UpArrow);
    play.Frame();
    EXPECT_EQ(play.hero().LastMoveDir(), D::Idle);
    EXPECT_EQ(play.hero().MoveDirection, D::Up);
    EXPECT_EQ(play.at(), glm::vec2(0.0f, 0.0f));
}

TEST(LevelPlayTest, ReversalInMidCorridorActsAtOnce) {
    LevelPlay play(Control::Dynamic);
    play.controller->LevelGo();
    play.Key(KeyCode::RightArrow);
    // Well clear of both the start at 0 and the junction at 10, so no checkpoint takes part in the
    // turn.
    ASSERT_TRUE(play.RunUntil([&] { return play.at().y > 4.0f; }));
    const float turnedAt = play.at().y;
    play.Key(KeyCode::LeftArrow);
    EXPECT_EQ(play.hero().LastMoveDir(), D::Left);
    play.Frame();
    // Two frames have passed since the key went down. Had he kept running Right, he would be 0.48
    // further on, beyond the allowed 0.24.
    EXPECT_LT(play.at().y, turnedAt + 0.24f);
    // Back at the start the dead end stops him, centred.
    ASSERT_TRUE(play.RunUntilStanding());
    EXPECT_NEAR(play.at().y, 0.0f, 1e-4f);
}

// What the hero does at the junction "cross" (0, 10) when he comes running Right with a
// given wish, under each control type.
struct JunctionCase {
    const char* name;
    Control control;
    D wish;
    D travelAfter;
    // He halts where he meets the checkpoint's trigger, short of its centre.
    bool stopsAtEdge;
    // Read only when he ends up running Right; a turn Up is checked by its y instead.
    bool centred;
};

class JunctionTest : public ::testing::TestWithParam<JunctionCase> {};

TEST_P(JunctionTest, DecidesAtTheCheckpoint) {
    const JunctionCase& c = GetParam();
    LevelPlay play(c.control);
    play.controller->LevelGo();
    play.Swipe({200.0f, 0.0f});
    ASSERT_EQ(play.hero().LastMoveDir(), D::Right);
    // The swipe above already gave the wish Right, so only another wish needs a key.
    if (c.wish != D::Right) {
        play.Key(KeyOf(c.wish));
    }
    EXPECT_EQ(play.hero().LastMoveDir(), D::Right) << "a sideways wish waits for the checkpoint";
    // Brings him close to the junction before the decision is watched for. The bound on x makes
    // sure he is still in the first corridor.
    ASSERT_TRUE(play.RunUntil([&] { return play.at().y > 8.0f && play.at().x > -0.5f; }));
    // Ends when he turns or stops, or else when he is clearly past the centre at 10, so the
    // decision has been made either way.
    ASSERT_TRUE(play.RunUntil(
        [&] { return play.hero().LastMoveDir() != D::Right || play.at().y > 10.5f; }));
    EXPECT_EQ(play.hero().LastMoveDir(), c.travelAfter);
    if (c.stopsAtEdge) {
        EXPECT_GT(10.0f - play.at().y, 1.0f) << "stopped where he entered the trigger";
        EXPECT_TRUE(play.hero().InStanding);
        EXPECT_EQ(play.hero().MoveDirection, D::Idle) << "the wish is dropped";
    }
    // Turning Up must put him on the middle line of the new corridor, which is y = 10 exactly.
    if (c.travelAfter == D::Up) {
        EXPECT_NEAR(play.at().y, 10.0f, 1e-4f);
    } else if (c.travelAfter == D::Right) {
        // Centred on the checkpoint, he is a whole number of steps past its centre.
        const float steps = (play.at().y - 10.0f) / (12.0f * 0.02f);
        EXPECT_EQ(std::abs(steps - std::round(steps)) < 1e-2f, c.centred) << steps;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LevelPlay, JunctionTest,
    ::testing::Values(
        JunctionCase{"DynamicTurnsIntoTheWish", Control::Dynamic, D::Up, D::Up, false, true},
        JunctionCase{"DynamicRunsStraightOn", Control::Dynamic, D::Right, D::Right, false, true},
        JunctionCase{"DynamicRunsOnPastAClosedWish", Control::Dynamic, D::Down, D::Right, false,
                     false},
        JunctionCase{"StopperStopsWithAWish", Control::Stopper, D::Up, D::Idle, true, false},
        JunctionCase{"StopperStopsGoingStraight", Control::Stopper, D::Right, D::Idle, true,
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelPlayTest, RunningOnPastAClosedWishIsNotCentredAndKeepsTheWish) {
    LevelPlay play(Control::Dynamic);
    play.controller->LevelGo();
    play.Key(KeyCode::RightArrow);
    // Given while he already runs Right, so it can only wait for the next checkpoint.
    play.Key(KeyCode::DownArrow);
    // Beyond the junction at 10, where Down was closed and he ran on.
    ASSERT_TRUE(play.RunUntil([&] { return play.at().y > 11.0f; }));
    EXPECT_EQ(play.hero().MoveDirection, D::Down);
    // The dead end has neither exit: he stops there, centred.
    ASSERT_TRUE(play.RunUntilStanding());
    EXPECT_NEAR(play.at().y, 20.0f, 1e-4f);
}

// The whole fixture: three keys, the exit opens, the win writes the four save files.
struct WalkCase {
    const char* name;
    Control control;
    std::vector<std::vector<D>> moves;  // what the player gives at each stop
    bool swipes;
};

class WalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkTest, CollectsTheKeysAndWins) {
    const WalkCase& c = GetParam();
    LevelPlay play(c.control);
    play.controller->LevelGo();
    // The progress file must not exist yet; otherwise finding it at the end would not show that
    // the win wrote it.
    ASSERT_EQ(play.SaveNames().count("sl.kfd"), 0u);
    for (const std::vector<D>& stop : c.moves) {
        // The win may come before the listed moves are used up.
        if (play.controller->IsGameEnd()) {
            break;
        }
        for (D move : stop) {
            if (c.swipes) {
                // Pixel y grows upwards here: a drag of +200 means Up.
                play.Swipe(move == D::Up     ? glm::vec2(0, 200)
                           : move == D::Down ? glm::vec2(0, -200)
                           : move == D::Left ? glm::vec2(-200, 0)
                                             : glm::vec2(200, 0));
            } else {
                play.Key(KeyOf(move));
            }
        }
        // The next moves are given only once he rests or the level has ended. Without this wait
        // they would be taken in mid corridor, where they mean something else.
        ASSERT_TRUE(
            play.RunUntil([&] { return play.hero().InStanding || play.controller->IsGameEnd(); }));
    }
    ASSERT_TRUE(play.RunUntil([&] { return play.controller->IsGameEnd(); }));
    EXPECT_EQ(play.controller->GoldKeyCollected(), 3);
    EXPECT_TRUE(play.controller->ExitLogic->IsActive());
    // The whole set is compared, so an extra save file fails the test just as a missing one does.
    EXPECT_EQ(play.SaveNames(), (std::set<std::string>{"gld.kfd", "sl.kfd", "tsk.kfd", "beq.kfd"}));
    // The level has ended: the hero no longer moves.
    const glm::vec2 end = play.at();
    play.Key(KeyCode::LeftArrow);
    play.Frame();
    EXPECT_EQ(play.at(), end);
}

INSTANTIATE_TEST_SUITE_P(
    LevelPlay, WalkTest,
    ::testing::Values(
        // Under Dynamic the wish Up is swiped right after the reversal and waits for the cross.
        WalkCase{"DynamicWithSwipes",
                 Control::Dynamic,
                 {{D::Right}, {D::Left, D::Up}, {D::Right}},
                 true},
        WalkCase{"StopperWithKeys",
                 Control::Stopper,
                 {{D::Right}, {D::Right}, {D::Left}, {D::Up}, {D::Right}},
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// Right runs to the dead end at 20. Left turns him back at once, while Up, given on the next
// frame, is held until the junction at 10 and then taken there without a stop.
TEST(LevelPlayTest, DynamicQueuedTurnAfterAReversal) {
    LevelPlay play(Control::Dynamic);
    play.controller->LevelGo();
    play.Key(KeyCode::RightArrow);
    ASSERT_TRUE(play.RunUntilStanding());
    EXPECT_NEAR(play.at().y, 20.0f, 1e-4f);
    play.Key(KeyCode::LeftArrow);
    play.Key(KeyCode::UpArrow);
    ASSERT_TRUE(play.RunUntil([&] { return play.hero().LastMoveDir() == D::Up; }));
    EXPECT_NEAR(play.at().y, 10.0f, 1e-4f);
    ASSERT_TRUE(play.RunUntilStanding());
    EXPECT_NEAR(play.at().x, -10.0f, 1e-4f);
    // All three keys lie on this route, before the last move Right with which the full walks reach
    // the exit.
    EXPECT_EQ(play.controller->GoldKeyCollected(), 3);
}

TEST(LevelPlayTest, ALossSavesNothingAndLaterEventsAreIgnored) {
    LevelPlay play(Control::Dynamic);
    play.controller->LevelGo();
    // Names and contents are both kept, so rewriting an existing file with other bytes would show
    // as well.
    const auto before = play.SaveFiles();
    play.controller->OnHeroDie(LevelContoller::kLoseCaught);
    EXPECT_TRUE(play.controller->IsGameEnd());
    // Reaching the exit and dying again both come after the loss. The first must not turn it into
    // a win, nor may either write a save.
    play.controller->OnHeroInExit();
    play.controller->OnHeroDie(LevelContoller::kLoseTrap);
    play.Frame();
    EXPECT_EQ(play.SaveFiles(), before);
    nlohmann::json state;
    play.controller->Describe(state);
    EXPECT_EQ(state["won"], false);
    EXPECT_EQ(state["lost"], true);
}

}  // namespace

namespace {

// Builds the shipped level without a HUD and lets it run with no input.
TEST(LevelPlayTest, TheWorldLevelBuildsWithBothHeroes) {
    enginetest::World world;
    auto loaded = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
    ASSERT_TRUE(loaded) << loaded.error;
    LevelContoller& controller = LevelBuilder::Build(world.scene(), *loaded.data);
    world.Frame();
    controller.LevelGo();
    for (int i = 0; i < 100; ++i) {
        world.Frame();
    }
    ASSERT_NE(controller.Hero1(), nullptr);
    ASSERT_NE(controller.Hero2(), nullptr);
    // The round begins with the first hero as the one in play, though both exist.
    EXPECT_EQ(controller.Hero(), controller.Hero1());
    EXPECT_EQ(controller.Hero2()->gameObject().layer(), 9);
    // Nothing in the level may end the round while the player does nothing for these 100 frames.
    EXPECT_FALSE(controller.IsGameEnd());
}

}  // namespace
