/*
 * Tests what can kill the hero besides running enemies: rolling stones, the swamp golem, snapping
 * traps and fire. Objects are built by helpers, time is run to just before and just after an
 * expected moment, and the hero is put on the hazard. Deaths are read from the numbers the UI
 * received: 2 for the golem's body and 3 for stones, traps and fire. Stones come from a registered
 * template, so a test has to call RegisterStone before anything creates one.
 */
#include <gtest/gtest.h>

#include "ObjectsFixture.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Scene.h"
#include "level/LevelPrefabs.h"
#include "level/objects/RollstoneLogic.h"
#include "level/objects/RollstoneStarterLogic.h"
#include "level/objects/StaticFireLogic.h"
#include "level/objects/SwampGolemLogic.h"
#include "level/objects/SwampGolemObjectLogic.h"
#include "level/objects/SwampGolemTriggerLogic.h"
#include "level/objects/TrapHlopLogic.h"

using objectstest::Level;
using D = HeroMoveDirection;

namespace {

// The stone template: a rolling stone with a spinning part and a shadow.
void RegisterStone() {
    // Starters and PlaceStone both create stones by this key. RotObject and ShadowObject point to
    // children of the stone, so they belong to the same hierarchy.
    engine::PrefabRegistry::Register(LevelPrefabs::kRollStone, [](engine::GameObject& root) {
        Level::AddBody(root, 0.4f);
        auto& stone = root.AddComponent<RollstoneLogic>();
        auto& spin = root.scene().CreateObject("spin", &root.transform());
        auto& shadow = root.scene().CreateObject("shadow", &root.transform());
        stone.RotObject = &spin;
        stone.ShadowObject = &shadow;
    });
}

// Searches the scene afresh on each call, so the result shows the stones present at that moment.
std::vector<RollstoneLogic*> Stones(Level& level) {
    return level.world.scene().FindObjectsOfType<RollstoneLogic>();
}

// Gives the starter a trigger as well, because a starter also serves as the catcher that ends a
// stone's run.
RollstoneStarterLogic& PlaceStarter(Level& level, glm::vec3 at, D dir, float preStart,
                                    float every) {
    auto& object = level.Object("starter", at);
    Level::AddTrigger(object);
    auto& starter = object.AddComponent<RollstoneStarterLogic>();
    starter.RollDir = dir;
    starter.PreStartTime = preStart;
    starter.TimeStart = every;
    return starter;
}

// A stone as the starter makes it, rolling `dir` from `at`.
RollstoneLogic& PlaceStone(Level& level, glm::vec3 at, D dir) {
    // The quaternion takes w first, so this is no rotation; the direction is set separately,
    // before the stone's first frame.
    engine::GameObject* object = level.world.scene().Instantiate(LevelPrefabs::kRollStone, at,
                                                                 glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* stone = object->GetComponent<RollstoneLogic>();
    stone->SetDirection(dir);
    return *stone;
}

glm::vec3 At(const engine::Component& c) {
    return c.transform().position();
}

}  // namespace

TEST(ObjectsStones, AStarterReleasesStonesAfterItsPreStartAndThenAtItsInterval) {
    Level level;
    RegisterStone();
    // The starter is never handed this object, yet its stones must become children of it.
    auto& enemies = level.Object("Enemies", {0, 0, 0});
    PlaceStarter(level, {5.0f, 0.0f, 5.0f}, D::Down, 1.0f, 2.0f);
    // The first stone is due after pre-start plus interval, 1 + 2 = 3 s: none at 2.9 s, one at 3.1
    // s. One more interval brings the second by 5.1 s.
    level.Run(2.9f);
    EXPECT_TRUE(Stones(level).empty());
    level.Run(0.2f);
    auto stones = Stones(level);
    ASSERT_EQ(stones.size(), 1u);
    EXPECT_EQ(stones[0]->transform().parent(), &enemies.transform());
    const glm::vec3 local = stones[0]->transform().localPosition();
    // The stone starts 0.3 ahead of the starter in its rolling direction: Down is +x, so 5.0
    // becomes 5.3 and z stays 5.0.
    EXPECT_NEAR(local.x, 5.3f, 1e-5f);
    EXPECT_EQ(local.y, 0.0f);
    EXPECT_EQ(local.z, 5.0f);
    EXPECT_NEAR(stones[0]->transform().forward().x, 1.0f, 1e-4f);
    level.Run(2.0f);
    EXPECT_EQ(Stones(level).size(), 2u);
}

TEST(ObjectsStones, NoStoneLeavesWhileTheLevelIsPausedOrAfterItEnds) {
    Level level;
    RegisterStone();
    level.Object("Enemies", {0, 0, 0});
    PlaceStarter(level, {5.0f, 0.0f, 5.0f}, D::Up, 0.0f, 1.0f);
    level.Pause(true);
    // Five intervals long, so a clock running through the pause would release stones at once or on
    // resuming. After it, 1.1 s must give exactly one.
    level.Run(5.0f);
    EXPECT_TRUE(Stones(level).empty());
    level.Pause(false);
    level.Run(1.1f);
    EXPECT_EQ(Stones(level).size(), 1u);
    level.EndRound();
    level.Run(5.0f);
    EXPECT_EQ(Stones(level).size(), 1u);
}

TEST(ObjectsStones, AStoneWaitsASecondThenRollsAndFreezesWhilePaused) {
    Level level;
    RegisterStone();
    RollstoneLogic& stone = PlaceStone(level, {0, 0, 0}, D::Left);
    // The stone rests for 1 s: still at its start after 0.9 s, rolling after 1.1 s.
    level.Run(0.9f);
    EXPECT_FALSE(stone.InGoing());
    EXPECT_EQ(At(stone), glm::vec3(0.0f));
    level.Run(0.2f);
    EXPECT_TRUE(stone.InGoing());
    const float z = At(stone).z;
    level.Run(0.5f);
    // Left is -z, and 11 units per second for half a second gives -5.5; the tolerance covers the
    // frame steps.
    EXPECT_NEAR(At(stone).z - z, -11.0f * 0.5f, 0.25f);
    EXPECT_EQ(At(stone).x, 0.0f);

    level.Pause(true);
    const glm::vec3 paused = At(stone);
    level.Run(1.0f);
    EXPECT_EQ(At(stone), paused);
    level.Pause(false);
    level.EndRound();  // stones go on after the end
    level.Run(0.1f);
    EXPECT_LT(At(stone).z, paused.z);
}

TEST(ObjectsStones, ACatcherSinksTheStoneWhichIsGoneTwoSecondsLaterAndStillKillsMeanwhile) {
    Level level;
    RegisterStone();
    // A starter with direction Idle acts as the catcher. Its 6 s interval is longer than the whole
    // test, which keeps it from adding a stone of its own.
    PlaceStarter(level, {0.0f, 0.0f, 3.0f}, D::Idle, 0.0f, 6.0f);
    RollstoneLogic& stone = PlaceStone(level, {0, 0, 0}, D::Right);
    // The final check asks the object and not its component, so the reference is taken while the
    // stone still exists.
    engine::GameObject& object = stone.gameObject();
    engine::GameObject* shadow = stone.ShadowObject;
    // Rolling for 0.4 s at 11 units per second would cover 4.4 units, more than the 3 to the
    // catcher.
    level.Run(1.4f);  // waits 1 s, then reaches the catcher
    ASSERT_TRUE(stone.OnDestroying());
    EXPECT_FALSE(shadow->activeSelf());

    level.Run(0.1f);
    // Sinking shows in three ways at once: the stone drops, shrinks and slows down.
    EXPECT_LT(At(stone).y, 0.0f);
    EXPECT_LT(stone.transform().localScale().x, 1.0f);
    EXPECT_LT(stone.Speed, 11.0f);
    level.HeroTo(At(stone));
    EXPECT_EQ(level.ui.dieNums, std::vector<int>{3});

    // The catch came before the 1.4 s mark, so by now more than two seconds have passed since.
    level.Run(2.0f);
    EXPECT_TRUE(object.destroyed());
}

TEST(ObjectsStones, AStoneKillsTheHeroAlsoWhileItWaits) {
    Level level;
    RegisterStone();
    RollstoneLogic& stone = PlaceStone(level, {0, 0, 10}, D::Up);
    // Only a frame passes, well inside the stone's waiting second, so the death cannot come from
    // its rolling.
    level.Frame();
    level.HeroTo(At(stone));
    EXPECT_FALSE(stone.InGoing());
    EXPECT_EQ(level.ui.dieNums, std::vector<int>{3});
}

namespace {

// Builds a golem whose animator and moving body are separate objects, with two triggers of the
// same kind that refer to it. The hero touches the one at z = 10, off the golem's path; the body
// itself walks along +x into the other at x = 4.
struct GolemSetup {
    explicit GolemSetup(Level& level) {
        auto& golemObject = level.Object("golem", {0, 0, 0});
        golem = &golemObject.AddComponent<SwampGolemLogic>();
        golem->Anim = &level.AddAnim(golemObject, "golem");
        body = &level.Object("golemBody", {0, 0, 0});
        Level::AddBody(*body, 0.3f);
        body->AddComponent<SwampGolemObjectLogic>();
        golem->GolemObject = body;

        auto& wakeObject = level.Object("wake", kWakeAt);
        Level::AddTrigger(wakeObject);
        wake = &wakeObject.AddComponent<SwampGolemTriggerLogic>();
        wake->GolemObject = golem;
        auto& stopObject = level.Object("stop", {4.0f, 0.0f, 0.0f});
        Level::AddTrigger(stopObject);
        stop = &stopObject.AddComponent<SwampGolemTriggerLogic>();
        stop->GolemObject = golem;
        level.Frame();
    }

    static constexpr glm::vec3 kWakeAt{0.0f, 0.0f, 10.0f};
    SwampGolemLogic* golem = nullptr;
    engine::GameObject* body = nullptr;
    SwampGolemTriggerLogic* wake = nullptr;
    SwampGolemTriggerLogic* stop = nullptr;
};

}  // namespace

TEST(ObjectsGolem, TheHeroWakesTheGolemWhichWalksToItsStopTrigger) {
    Level level;
    GolemSetup s(level);
    // Without the hero the golem must not set off by itself.
    level.Run(1.0f);
    EXPECT_EQ(s.body->transform().position(), glm::vec3(0.0f));

    level.HeroTo(GolemSetup::kWakeAt);
    EXPECT_TRUE(s.golem->Anim->GetBool("Move"));
    level.Run(0.5f);
    // Half a second of walking gives 1.5 units, so the body moves at about 3 units per second.
    EXPECT_NEAR(s.body->transform().position().x, 1.5f, 0.1f);
    level.Run(2.0f);
    EXPECT_TRUE(s.stop->IsCollected());
    EXPECT_TRUE(s.golem->Anim->GetBool("Stop"));
    EXPECT_FALSE(s.golem->Anim->GetBool("Move"));
    const float stoppedAt = s.body->transform().position().x;
    // The body stops at first contact and not at the trigger's centre: 4 less the trigger's half
    // width of 0.5 and the body's 0.3 is 3.2.
    EXPECT_NEAR(stoppedAt, 4.0f - 0.5f - 0.3f, 0.1f);

    level.HeroAway();
    level.HeroTo(GolemSetup::kWakeAt);  // each trigger fires once
    level.Run(1.0f);
    EXPECT_EQ(s.body->transform().position().x, stoppedAt);
    EXPECT_TRUE(level.ui.dieNums.empty());
}

TEST(ObjectsGolem, TheGolemsBodyCatchesTheHero) {
    Level level;
    GolemSetup s(level);
    // The golem has not been woken here, so its body is deadly even while it stands.
    level.HeroTo(s.body->transform().position());
    EXPECT_EQ(level.ui.dieNums, std::vector<int>{2});
}

TEST(ObjectsGolem, TheGolemStandsStillWhilePaused) {
    Level level;
    GolemSetup s(level);
    level.HeroTo(GolemSetup::kWakeAt);
    level.Pause(true);
    // Read after the pause begins, so a step made while the hero was being placed does not count.
    const glm::vec3 at = s.body->transform().position();
    level.Run(1.0f);
    EXPECT_EQ(s.body->transform().position(), at);
    EXPECT_FALSE(s.golem->Anim->enabled());
}

namespace {

// With an offset of 1 s and an interval of 3 s the first snap is due 4 s after the start.
TrapHlopLogic& PlaceTrap(Level& level) {
    auto& object = level.Object("trap", {0, 0, 0});
    Level::AddTrigger(object);
    auto& trap = object.AddComponent<TrapHlopLogic>();
    trap.Anim = &level.AddAnim(object, "trap");
    trap.TimeStartOffset = 1.0f;
    trap.TimeToHlop = 3.0f;
    level.Frame();
    return trap;
}

}  // namespace

TEST(ObjectsTraps, ATrapSnapsAfterItsOffsetAndIntervalAndIsDeadlyFor0_7Seconds) {
    Level level;
    TrapHlopLogic& trap = PlaceTrap(level);
    // Open at 3.8 s and snapped at 4.2 s, either side of the 4 s mark.
    level.Run(3.8f);
    EXPECT_FALSE(trap.IsHlopped());
    level.Run(0.4f);
    ASSERT_TRUE(trap.IsHlopped());
    level.Frame();
    EXPECT_EQ(level.Entered("trap", "Fire"), 1);
    // Brings the clock to about 4.9 s, past the end of the deadly 0.7 s that began at 4 s, so the
    // hero may step in unharmed.
    level.Run(0.7f);
    EXPECT_FALSE(trap.IsHlopped());
    level.HeroTo({0, 0, 0});
    EXPECT_TRUE(level.ui.dieNums.empty());
    level.Run(3.0f);
    EXPECT_EQ(level.Entered("trap", "Fire"), 2);
}

TEST(ObjectsTraps, WalkingIntoASnappedTrapKillsButStandingInOneWhenItSnapsDoesNot) {
    Level level;
    TrapHlopLogic& trap = PlaceTrap(level);
    level.HeroTo({0, 0, 0});
    // The hero is inside before the snap and survives it: the kill hangs on entering a snapped
    // trap.
    level.Run(4.2f);
    ASSERT_TRUE(trap.IsHlopped());
    EXPECT_TRUE(level.ui.dieNums.empty());
    // Leaving and returning has to fit into what is left of the 0.7 s, about half a second from
    // here.
    level.HeroAway();
    level.HeroTo({0, 0, 0});
    EXPECT_EQ(level.ui.dieNums, std::vector<int>{3});
}

TEST(ObjectsTraps, ATrapsClockStandsStillWhilePausedButRunsOnAfterTheEnd) {
    Level level;
    TrapHlopLogic& trap = PlaceTrap(level);
    level.Pause(true);
    // Longer than the 4 s to the first snap, so the trap would have snapped if its clock had run
    // on.
    level.Run(5.0f);
    EXPECT_FALSE(trap.IsHlopped());
    EXPECT_FALSE(trap.Anim->enabled());
    level.Pause(false);
    level.EndRound();
    level.Run(4.2f);
    EXPECT_TRUE(trap.IsHlopped());
}

TEST(ObjectsFire, AFireBurnsTheFirstHeroWhoStepsInOnce) {
    Level level;
    auto& object = level.Object("fire", {0, 0, 0});
    Level::AddTrigger(object);
    auto& fire = object.AddComponent<StaticFireLogic>();
    fire.Anim = &level.AddAnim(object, "fire");
    level.Frame();
    level.HeroTo({0, 0, 0});
    EXPECT_EQ(level.ui.dieNums, std::vector<int>{3});
    EXPECT_TRUE(level.controller->IsGameEnd());
    level.HeroAway();
    // The second visit must not play "Fire" again, hence the count of 1.
    level.HeroTo({0, 0, 0});
    level.Frame();
    EXPECT_EQ(level.Entered("fire", "Fire"), 1);
}
