// Whole rounds on fixture levels through the real level scene and its interface, loaded by
// the scene manager: jump pads and the time-out, inactive checkpoints, hero changers,
// what a second start or a restart from the lose panel brings back, and the queued-turn arrow.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/level/LevelBuilder.h"
#include "engine/EventLog.h"
#include "engine/core/InputFrame.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiRect.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/StopLogic.h"
#include "level/TurnMarkerLogic.h"
#include "level/data/LevelData.h"
#include "level/objects/ItemLogic.h"
#include "state/RuvaLife.h"
#include "ui/level/PanelLoseUI.h"
#include "ui/level/PanelWinUI.h"
#include "ui/widgets/ImageButtonUI.h"

namespace {

using engine::KeyCode;
using Control = RuvaLife::ControlTypes;

constexpr int kItem = 1;

// The level scene of one fixture, registered as the game registers it; the menu is a stub
// that counts its loads.
class Round {
public:
    explicit Round(const std::string& file, Control control = Control::Dynamic) {
        auto loaded = LevelData::Load(std::string(RUVA_FIXTURES) + "/level/" + file);
        EXPECT_TRUE(loaded) << loaded.error;
        engine::SceneManager::Register(
            RuvaLife::kLevelScene, "Level",
            [this, build = LevelBuilder::SceneBuilder(*loaded.data)](engine::Scene& scene) {
                ++levelLoads;
                build(scene);
            });
        engine::SceneManager::Register(RuvaLife::kMenuScene, "Menu",
                                       [this](engine::Scene&) { ++menuLoads; });
        Start();
        RuvaLife::ControlType() = control;
    }
    ~Round() { engine::SceneManager::Reset(); }

    // A level start as from the menu's play button; runs until the intro has gone.
    void Start() {
        engine::SceneManager::LoadScene(RuvaLife::kLevelScene);
        engine::SceneManager::ApplyPending();
        Run(1.7);
        ASSERT_FALSE(level().IsGameOnPause());
    }

    engine::Scene& scene() { return world.scene(); }
    LevelContoller& level() { return *scene().FindObjectOfType<LevelContoller>(); }
    HeroMan& hero() { return *level().Hero(); }
    static glm::vec2 At(const HeroMan& hero) {
        const glm::vec3 p = hero.transform().position();
        return {p.x, p.z};
    }
    ItemLogic& item() { return *scene().FindObjectOfType<ItemLogic>(true); }
    bool OwnsItem() const {
        const UserStateData& user = RuvaLife::UserState();
        return user.HasHeroInventory(1, HeroTypes::Hero1, kItem) ||
               user.HasHeroInventory(1, HeroTypes::Hero2, kItem);
    }
    StopLogic& CheckpointAt(glm::vec2 at) {
        for (StopLogic* stop : scene().FindObjectsOfType<StopLogic>(true)) {
            const glm::vec3 p = stop->transform().position();
            if (glm::vec2(p.x, p.z) == at) {
                return *stop;
            }
        }
        ADD_FAILURE() << "no checkpoint there";
        return *scene().FindObjectOfType<StopLogic>(true);
    }

    void Frame(const engine::InputFrame& input = {}) { world.Frame(0.02, input); }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += 0.02) {
            Frame();
        }
    }
    void Key(KeyCode key) {
        engine::InputFrame input;
        input.pressed = {key};
        Frame(input);
    }
    // Gives the keys, then runs until the hero stands or the round ends; `watch` sees
    // every frame in between.
    void Stop(const std::vector<KeyCode>& keys, const std::function<void()>& watch = {}) {
        for (KeyCode key : keys) {
            Key(key);
        }
        for (int i = 0; i < 400 && !hero().InStanding && !level().IsGameEnd(); ++i) {
            Frame();
            if (watch) {
                watch();
            }
        }
        ASSERT_TRUE(hero().InStanding || level().IsGameEnd());
    }
    // Presses and releases the pointer on a button of the interface.
    void Tap(const ImageButtonUI& button) {
        const auto* target = button.gameObject().GetComponentInChildren<engine::UiButton>();
        ASSERT_NE(target, nullptr);
        const glm::vec4 r = target->gameObject().GetComponent<engine::UiRect>()->WorldRect();
        const float scale = static_cast<float>(engine::Screen::width()) / 768.0f;
        engine::InputFrame press;
        press.pointerHeld = true;
        press.pointerPosition = {
            (r.x + r.z / 2.0f) * scale,
            static_cast<float>(engine::Screen::height()) - (r.y + r.w / 2.0f) * scale};
        Frame(press);
        engine::InputFrame release;
        release.pointerPosition = press.pointerPosition;
        Frame(release);
    }

    enginetest::World world;
    int menuLoads = 0;
    int levelLoads = 0;
};

// ---- Jump pads, the button that turns them, and a time-out while in the air ----

struct JumpCase {
    const char* name;
    std::vector<std::vector<KeyCode>> stops;
    bool timeOutInTheAir;  // the countdown runs out as soon as the pad throws him
    glm::vec2 end;
    bool won, lost;
};

void PrintTo(const JumpCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelJumpTest : public ::testing::TestWithParam<JumpCase> {};

TEST_P(LevelJumpTest, WhereThePadThrowsHimAndWhenTheTimeOutCounts) {
    const JumpCase& c = GetParam();
    Round round("jumps.json");
    bool thrown = false;
    bool endedInTheAir = false;
    bool emptyClockInTheAir = false;
    const auto watch = [&] {
        HeroMan& hero = round.hero();
        if (hero.InJump() && !thrown) {
            thrown = true;
            if (c.timeOutInTheAir) {
                round.level().StartTimer(0.02f);
            }
        }
        if (hero.InJump()) {
            endedInTheAir |= round.level().IsGameEnd();
            emptyClockInTheAir |= round.level().TotalTime() == 0.0f;
        }
    };
    for (const auto& stop : c.stops) {
        round.Stop(stop, watch);
    }
    round.Run(0.1);
    EXPECT_TRUE(thrown);
    EXPECT_FALSE(endedInTheAir);
    EXPECT_EQ(emptyClockInTheAir, c.timeOutInTheAir);
    EXPECT_NEAR(Round::At(round.hero()).x, c.end.x, 1e-4f);
    EXPECT_NEAR(Round::At(round.hero()).y, c.end.y, 1e-4f);
    EXPECT_EQ(round.level().IsGameEnd(), c.won || c.lost);
    nlohmann::json state;
    round.level().Describe(state);
    EXPECT_EQ(state["won"], c.won);
    EXPECT_EQ(state["lost"], c.lost);
    EXPECT_EQ(state["loseCause"], c.lost ? LevelContoller::kLoseTime : 0);
}

// Down over the three keys to the button, then back with the wish Right, which turns him
// at the start towards the pad.
const std::vector<std::vector<KeyCode>> kViaTheButton{{KeyCode::DownArrow},
                                                      {KeyCode::UpArrow, KeyCode::RightArrow}};

INSTANTIATE_TEST_SUITE_P(LevelRound, LevelJumpTest,
                         ::testing::Values(JumpCase{"ThePadThrowsHimOnToTheDeadEnd",
                                                    {{KeyCode::RightArrow}},
                                                    false,
                                                    {0.0f, 20.0f},
                                                    false,
                                                    false},
                                           JumpCase{"TheTurnedPadThrowsHimUpIntoTheOpenExit",
                                                    kViaTheButton,
                                                    false,
                                                    {-10.0f, 10.0f},
                                                    true,
                                                    false},
                                           JumpCase{"ATimeOutInTheAirLosesOnlyOnceHeHasLanded",
                                                    {{KeyCode::RightArrow}},
                                                    true,
                                                    {0.0f, 20.0f},
                                                    false,
                                                    true},
                                           JumpCase{"LandingInTheOpenExitWinsDespiteTheTimeOut",
                                                    kViaTheButton,
                                                    true,
                                                    {-10.0f, 10.0f},
                                                    true,
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Inactive checkpoints ----

struct SleeperCase {
    const char* name;
    Control control;
    bool wake;  // switch the checkpoint at (0, 10) on before the run
    float standsAtLeast, standsAtMost;
};

void PrintTo(const SleeperCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelSleeperTest : public ::testing::TestWithParam<SleeperCase> {};

TEST_P(LevelSleeperTest, AnInactiveCheckpointIsRunThrough) {
    const SleeperCase& c = GetParam();
    Round round("changers.json", c.control);
    StopLogic& sleeper = round.CheckpointAt({0.0f, 10.0f});
    ASSERT_FALSE(sleeper.IsActive);
    if (c.wake) {
        sleeper.PointActivate();
    }
    round.Stop({KeyCode::RightArrow});
    const float z = Round::At(round.hero()).y;
    EXPECT_GE(z, c.standsAtLeast);
    EXPECT_LE(z, c.standsAtMost);
}

INSTANTIATE_TEST_SUITE_P(
    LevelRound, LevelSleeperTest,
    ::testing::Values(
        SleeperCase{"DynamicRunsThrough", Control::Dynamic, false, 20.0f, 20.0f},
        // Stopper stops him where he enters the dead end's volume.
        SleeperCase{"StopperRunsThrough", Control::Stopper, false, 18.0f, 19.0f},
        SleeperCase{"DynamicStopsAtItOnceActive", Control::Dynamic, true, 10.0f, 10.0f},
        SleeperCase{"StopperStopsAtItOnceActive", Control::Stopper, true, 8.0f, 9.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Hero changers and what the next start brings back ----

enum class Play {
    ChangeAndWin,   // hero 1 to the changer, hand over, hero 2 through the exit, Next
    ChangeAndBurn,  // hero 1 to the changer, hand over, hero 2 over the item into the fire
    BurnHero2,      // hero 2 (already leading) over the item into the fire
};

struct ChangerCase {
    const char* name;
    std::vector<Play> rounds;
    glm::vec2 hero1At;
    HeroTypes leads;
};

void PrintTo(const ChangerCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelChangerTest : public ::testing::TestWithParam<ChangerCase> {};

void PlayRound(Round& round, Play play) {
    if (play != Play::BurnHero2) {
        round.Stop({KeyCode::RightArrow});
        ASSERT_TRUE(round.level().HeroChangerPanelShowed());
        round.Key(KeyCode::Space);
        ASSERT_EQ(round.level().GetCurrentHeroType(), HeroTypes::Hero2);
        EXPECT_FALSE(round.level().HeroChangerPanelShowed());
    }
    if (play == Play::ChangeAndWin) {
        round.Stop({KeyCode::RightArrow});
        ASSERT_TRUE(round.level().IsGameEnd());
        round.Run(1.6);  // the win panel's button fades in
        round.Tap(*round.scene().FindObjectOfType<PanelWinUI>()->NextBtn);
        ASSERT_EQ(round.menuLoads, 1);
        round.menuLoads = 0;
        round.Start();
        return;
    }
    round.Stop({KeyCode::UpArrow});
    ASSERT_TRUE(round.OwnsItem());
    nlohmann::json state;
    round.level().Describe(state);
    ASSERT_EQ(state["loseCause"], LevelContoller::kLoseTrap);
    const int loads = round.levelLoads;
    round.Run(1.6);  // the lose panel's buttons fade in
    round.Tap(*round.scene().FindObjectOfType<PanelLoseUI>()->RestartBtn);
    round.Run(1.7);
    ASSERT_EQ(round.levelLoads, loads + 1) << "the restart loads the level scene again";
    EXPECT_EQ(round.menuLoads, 0);
}

TEST_P(LevelChangerTest, TheNextStartPutsTheHeroesWhereTheLastSaveLeftThem) {
    const ChangerCase& c = GetParam();
    Round round("changers.json");
    for (Play play : c.rounds) {
        PlayRound(round, play);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
    LevelContoller& level = round.level();
    EXPECT_FALSE(level.IsGameOnPause());
    EXPECT_EQ(level.GoldKeyCollected(), 0);
    EXPECT_EQ(level.GetCurrentHeroType(), c.leads);
    EXPECT_EQ(level.Hero(), c.leads == HeroTypes::Hero1 ? level.Hero1() : level.Hero2());
    EXPECT_EQ(Round::At(*level.Hero1()), c.hero1At);
    EXPECT_EQ(Round::At(*level.Hero2()), glm::vec2(-10.0f, 0.0f));
    // The item picked up before the loss was never saved: it is back in the street.
    EXPECT_FALSE(round.OwnsItem());
    EXPECT_TRUE(round.item().gameObject().activeInHierarchy());
    if (c.leads == HeroTypes::Hero2) {
        // Hero 1 was left on the changer with its exits: Left only.
        EXPECT_TRUE(level.Hero1()->CanMove(HeroMoveDirection::Left));
        EXPECT_FALSE(level.Hero1()->CanMove(HeroMoveDirection::Right));
    }
}

INSTANTIATE_TEST_SUITE_P(
    LevelRound, LevelChangerTest,
    ::testing::Values(
        ChangerCase{"AWinKeepsTheChange", {Play::ChangeAndWin}, {0.0f, 20.0f}, HeroTypes::Hero2},
        ChangerCase{
            "ARestartDropsAnUnsavedChange", {Play::ChangeAndBurn}, {0.0f, 0.0f}, HeroTypes::Hero1},
        ChangerCase{"ARestartReturnsToTheChangeSavedByTheWin",
                    {Play::ChangeAndWin, Play::BurnHero2},
                    {0.0f, 20.0f},
                    HeroTypes::Hero2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The arrow that marks where a queued turn will be taken ----

struct TurnMarkCase {
    const char* name;
    Control control;
    KeyCode wish;  // pressed while he runs right from the start
    std::optional<glm::vec2> markedAt;
};

void PrintTo(const TurnMarkCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelTurnMarkTest : public ::testing::TestWithParam<TurnMarkCase> {};

TEST_P(LevelTurnMarkTest, TheArrowLiesAtTheCrossingThatWillTakeTheTurn) {
    const TurnMarkCase& c = GetParam();
    Round round("corridors.json", c.control);
    const engine::GameObject& arrow = *round.scene().FindObjectOfType<TurnMarkerLogic>()->Arrow;
    round.Key(KeyCode::RightArrow);
    round.Key(c.wish);
    ASSERT_EQ(arrow.activeSelf(), c.markedAt.has_value());
    if (!c.markedAt) {
        return;
    }
    const glm::vec3 at = arrow.transform().position();
    EXPECT_EQ(glm::vec2(at.x, at.z), *c.markedAt);
    // Once the turn is taken nothing is queued any more.
    for (int i = 0; i < 200 && round.hero().LastMoveDir() != HeroMoveDirection::Up; ++i) {
        round.Frame();
    }
    round.Frame();
    EXPECT_FALSE(arrow.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    LevelRound, LevelTurnMarkTest,
    ::testing::Values(
        // The cross opens up; the dead end behind it would be too late.
        TurnMarkCase{"UpAtTheCross", Control::Dynamic, KeyCode::UpArrow, glm::vec2(0.0f, 10.0f)},
        // No crossing before the dead end opens down: he will stop there instead.
        TurnMarkCase{"DownNowhere", Control::Dynamic, KeyCode::DownArrow, std::nullopt},
        // A reversal is taken at once, so nothing waits.
        TurnMarkCase{"BackAtOnce", Control::Dynamic, KeyCode::LeftArrow, std::nullopt},
        // Under Stopper control he stops at every crossing and turns there himself.
        TurnMarkCase{"StopperNone", Control::Stopper, KeyCode::UpArrow, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
