/*
 * Drives doors and the ground buttons that work them in a simulated level, where a test moves the
 * hero or another body onto a trigger and then advances time itself. The shared setup wires one
 * button to one timed door and that door to one checkpoint. A press travels from button to door to
 * checkpoint exits, and the tests read it back as the door's open state, the exits' flags and the
 * number of times an animator state was entered. Quest doors are opened and closed by direct calls
 * instead of a button.
 */
#include <gtest/gtest.h>

#include "ObjectsFixture.h"
#include "level/StopLogic.h"
#include "level/objects/Door2Logic.h"
#include "level/objects/Door3Logic.h"
#include "level/objects/DoorLogic.h"
#include "level/objects/EnemyRunLogic.h"
#include "level/objects/GroundButtonLogic.h"
#include "level/objects/RollstoneLogic.h"

using objectstest::Level;

namespace {

constexpr glm::vec3 kButtonAt{0.0f, 0.0f, 0.0f};

// A button at `at` working a timed door of 2 s whose link 1 opens the Up exit of a dead-end
// checkpoint 10 units further down.
struct DoorSetup {
    explicit DoorSetup(Level& level, glm::vec3 at = kButtonAt) {
        auto& point = level.Object("checkpoint", at + glm::vec3(10.0f, 0.0f, 0.0f));
        checkpoint = &point.AddComponent<StopLogic>();
        // Up is left at its default, which the first test asserts is closed, so an open Up exit
        // can only be the door's doing.
        checkpoint->CanMoveDown = true;
        Level::AddTrigger(point);

        auto& doorObject = level.Object("door", at + glm::vec3(10.0f, 0.0f, 1.0f));
        level.AddAnim(doorObject, "door");
        door = &doorObject.AddComponent<DoorLogic>();
        door->Anim = doorObject.GetComponent<engine::Animator>();
        door->CheckpointRef1 = checkpoint;
        door->Checkpoint1DirOpen = LevelCheckpointDirection::Up;
        door->DiactivatePoint2 = true;  // link 2 has no checkpoint: nothing to switch

        auto& buttonObject = level.Object("button", at);
        Level::AddTrigger(buttonObject);
        level.AddAnim(buttonObject, "button");
        button = &buttonObject.AddComponent<GroundButtonLogic>();
        button->Anim = buttonObject.GetComponent<engine::Animator>();
        button->Door1Ref = door;
        button->Door1Times = 2.0f;
        // The first frame runs only after all references are wired, so no component is updated
        // half set up.
        level.Frame();
    }

    StopLogic* checkpoint = nullptr;
    DoorLogic* door = nullptr;
    GroundButtonLogic* button = nullptr;
};

}  // namespace

TEST(ObjectsDoors, AButtonOpensItsTimedDoorWhichClosesByItselfAndRestoresTheCheckpoint) {
    Level level;
    DoorSetup s(level);
    ASSERT_FALSE(s.checkpoint->CanMoveUp);

    level.HeroTo(kButtonAt);
    EXPECT_TRUE(s.door->IsOpen());
    EXPECT_TRUE(s.checkpoint->CanMoveUp);
    EXPECT_TRUE(s.checkpoint->CanMoveDown);
    // The door's state and the exits are read right after the press, the animator counts one frame
    // later.
    level.Frame();
    EXPECT_EQ(level.Entered("button", "Click"), 1);
    EXPECT_EQ(level.Entered("door", "Open"), 1);

    // The two runs bracket the 2 s limit: still open at about 1.9 s, closed by about 2.1 s. The
    // margin absorbs the length of single frames.
    level.Run(1.9f);
    EXPECT_TRUE(s.door->IsOpen());
    level.Run(0.2f);
    EXPECT_FALSE(s.door->IsOpen());
    EXPECT_FALSE(s.checkpoint->CanMoveUp);
    EXPECT_EQ(level.Entered("door", "Close"), 1);
}

TEST(ObjectsDoors, PressingAgainWhileOpenRearmsTheTimeWithoutOpeningAgain) {
    Level level;
    DoorSetup s(level);
    level.HeroTo(kButtonAt);
    level.HeroAway();
    level.Run(1.5f);
    level.HeroTo(kButtonAt);
    // About 0.5 s of the first press remains here. The second press replaces it, giving about 2.0
    // s and not 2.5 s, so the door outlasts the next 1.5 s although 3 s have passed since it first
    // opened.
    EXPECT_NEAR(s.door->TimeOpen(), 2.0f, 0.05f);
    level.Run(1.5f);
    EXPECT_TRUE(s.door->IsOpen());
    EXPECT_EQ(level.Entered("button", "Click"), 2);
    EXPECT_EQ(level.Entered("door", "Open"), 1);
}

TEST(ObjectsDoors, TheDoorClockStandsStillWhilePausedAndStopsForGoodAtTheEnd) {
    Level level;
    DoorSetup s(level);
    level.HeroTo(kButtonAt);
    level.Pause(true);
    // Longer than the whole 2 s opening, so a clock running through the pause would have closed
    // the door.
    level.Run(3.0f);
    EXPECT_TRUE(s.door->IsOpen());
    level.Pause(false);
    level.Run(1.0f);
    // Half of the 2 s is used when the round ends. The next 3 s would more than finish it, yet
    // door and exit must stay as they are.
    level.EndRound();
    level.Run(3.0f);
    EXPECT_TRUE(s.door->IsOpen());
    EXPECT_TRUE(s.checkpoint->CanMoveUp);
}

TEST(ObjectsDoors, ADoorThatSwitchesItsCheckpointOffTurnsItBackOnWhenItCloses) {
    Level level;
    DoorSetup s(level);
    s.door->DiactivatePoint1 = true;
    // Opened directly, without the button; the test closes the door itself before any time passes.
    s.door->OpenDoor(1.0f);
    EXPECT_FALSE(s.checkpoint->IsActive);
    s.door->CloseDoor();
    EXPECT_TRUE(s.checkpoint->IsActive);
    EXPECT_FALSE(s.checkpoint->CanMoveUp);
}

TEST(ObjectsDoors, ALinkWithAClosedOpenStateClosesItsExitWhileTheDoorIsOpen) {
    Level level;
    DoorSetup s(level);
    // Reverses the usual link: the setup leaves Down open, opening the door must set it to false,
    // and closing the door must set it back to true.
    s.door->Checkpoint1DirOpen = LevelCheckpointDirection::Down;
    s.door->Checkpoint1StateOpen = false;
    s.door->OpenDoor(1.0f);
    EXPECT_FALSE(s.checkpoint->CanMoveDown);
    s.door->CloseDoor();
    EXPECT_TRUE(s.checkpoint->CanMoveDown);
}

TEST(ObjectsDoors, AButtonSetToCloseShutsAnOpenDoorAndLeavesAClosedOneAlone) {
    Level level;
    DoorSetup s(level);
    s.button->Door1OnClose = true;
    // First press with the door already shut: nothing may happen, which the single "Close" counted
    // at the end confirms.
    level.HeroTo(kButtonAt);
    EXPECT_FALSE(s.door->IsOpen());
    level.HeroAway();
    // Ten seconds is far longer than the test lasts, so only the button can be what shuts the
    // door.
    s.door->OpenDoor(10.0f);
    level.HeroTo(kButtonAt);
    EXPECT_FALSE(s.door->IsOpen());
    EXPECT_FALSE(s.checkpoint->CanMoveUp);
    level.Frame();
    EXPECT_EQ(level.Entered("door", "Close"), 1);
}

TEST(ObjectsDoors, WhatPressesAGroundButton) {
    struct Case {
        const char* name;
        void (*make)(engine::GameObject&);
        bool presses;
    };
    // What counts is the component on the visitor, not its body: all four get the same body, and a
    // tapping enemy differs from a silent one only by IsGroundTap.
    const Case cases[] = {
        {"ground-tapping enemy", [](engine::GameObject& o) { o.AddComponent<EnemyRunLogic>(); },
         true},
        {"enemy that does not tap",
         [](engine::GameObject& o) { o.AddComponent<EnemyRunLogic>().IsGroundTap = false; }, false},
        {"rolling stone", [](engine::GameObject& o) { o.AddComponent<RollstoneLogic>(); }, true},
        {"anything else", [](engine::GameObject&) {}, false},
    };
    Level level;
    float z = 0.0f;
    for (const Case& c : cases) {
        // The cases share one level and earlier setups stay in it, so each gets its own place 20
        // units further along z.
        z += 20.0f;
        const glm::vec3 at{-20.0f, 0.0f, z};
        DoorSetup s(level, at);
        // The visitor spends a frame 5 units away before it is moved, so that it enters the
        // button's trigger and does not begin inside it.
        auto& visitor = level.Object(c.name, at + glm::vec3(0.0f, 0.0f, 5.0f));
        Level::AddBody(visitor);
        c.make(visitor);
        level.Frame();
        visitor.transform().SetPosition(at);
        level.Frame();
        EXPECT_EQ(s.door->IsOpen(), c.presses) << c.name;
    }
}

TEST(ObjectsDoors, AStandingHeroLeavesThroughTheExitTheDoorOpens) {
    Level level;
    DoorSetup s(level);
    level.HeroTo({10.0f, 0.0f, 0.0f});
    // The checkpoint at x = 10 has its Up exit closed, so the hero ends up Idle there.
    level.hero->NextMove(HeroMoveDirection::Up);
    level.Run(0.1f);
    ASSERT_EQ(level.hero->LastMoveDir(), HeroMoveDirection::Idle);

    s.door->OpenDoor(5.0f);
    // No second NextMove is given: opening the exit alone must set the waiting hero off, towards
    // smaller x.
    level.Frame();
    EXPECT_EQ(level.hero->LastMoveDir(), HeroMoveDirection::Up);
    level.Run(0.2f);
    EXPECT_LT(level.hero->transform().position().x, 10.0f);
}

TEST(ObjectsDoors, QuestDoorsOpenWithOrWithoutAnimationAndOnlyTheSecondKindCloses) {
    Level level;
    DoorSetup s(level);
    auto& twoObject = level.Object("door2", {20.0f, 0.0f, 0.0f});
    level.AddAnim(twoObject, "door2");
    auto& two = twoObject.AddComponent<Door2Logic>();
    two.Anim = twoObject.GetComponent<engine::Animator>();
    two.CheckpointRef1 = s.checkpoint;
    two.Checkpoint1DirOpen = LevelCheckpointDirection::Left;

    auto& threeObject = level.Object("door3", {30.0f, 0.0f, 0.0f});
    level.AddAnim(threeObject, "door3");
    auto& three = threeObject.AddComponent<Door3Logic>();
    three.Anim = threeObject.GetComponent<engine::Animator>();
    // Uses link 2 and the Right exit, while the other quest door uses link 1 and Left, so each
    // door's effect on the shared checkpoint can be told apart.
    three.CheckpointRef2 = s.checkpoint;
    three.Checkpoint2DirOpen = LevelCheckpointDirection::Right;
    level.Frame();

    two.OpenDoor(false);
    // The door is already open, so this call must not play "Open"; the counts below expect one
    // "JustOpen" and no "Open".
    two.OpenDoor(true);
    three.OpenDoor(true);
    level.Frame();
    EXPECT_TRUE(s.checkpoint->CanMoveLeft);
    EXPECT_TRUE(s.checkpoint->CanMoveRight);
    EXPECT_EQ(level.Entered("door2", "JustOpen"), 1);
    EXPECT_EQ(level.Entered("door2", "Open"), 0);
    EXPECT_EQ(level.Entered("door3", "Open"), 1);

    two.CloseDoor(false);
    level.Frame();
    EXPECT_FALSE(two.IsOpen());
    EXPECT_FALSE(s.checkpoint->CanMoveLeft);
    EXPECT_EQ(level.Entered("door2", "JustClose"), 1);
    // Unlike the timed door, this one has no time to run out, so ten seconds must leave it open.
    level.Run(10.0f);
    EXPECT_TRUE(three.IsOpen());
}
