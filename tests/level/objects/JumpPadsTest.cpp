/*
 * Moves a hero or an enemy onto a jump pad and onto the button that turns it, then reads the
 * hero's jump, the pad's direction and the animations entered. PadSetup places both objects in an
 * objectstest::Level and links them, so a touch on the button reaches the pad. Bodies are set in
 * place rather than run there, and a touch takes effect in the frame drawn after the move. On the
 * ground plane Up is -x and Right is +z, which the expected numbers rely on.
 */
#include <gtest/gtest.h>

#include "ObjectsFixture.h"
#include "level/objects/ButtonJumpLogic.h"
#include "level/objects/EnemyRunLogic.h"
#include "level/objects/JumperLogic.h"

using objectstest::Level;

namespace {

constexpr glm::vec3 kPadAt{0.0f, 0.0f, 0.0f};
// Twenty units from the pad, so a hero put on one is clear of the other.
constexpr glm::vec3 kButtonAt{0.0f, 0.0f, 20.0f};

struct PadSetup {
    // The button always asks for Right. With the default Up a press is a real turn; with Right
    // passed in, it asks for the direction the pad already has.
    explicit PadSetup(Level& level, HeroMoveDirection dir = HeroMoveDirection::Up) {
        auto& padObject = level.Object("pad", kPadAt);
        Level::AddTrigger(padObject);
        level.AddAnim(padObject, "pad");
        pad = &padObject.AddComponent<JumperLogic>();
        pad->Anim = padObject.GetComponent<engine::Animator>();
        pad->JumpDir = dir;

        auto& buttonObject = level.Object("jumpButton", kButtonAt);
        Level::AddTrigger(buttonObject);
        level.AddAnim(buttonObject, "button");
        button = &buttonObject.AddComponent<ButtonJumpLogic>();
        button->Anim = buttonObject.GetComponent<engine::Animator>();
        button->Jumper1 = pad;
        button->Jumper1Dir = HeroMoveDirection::Right;
        // The pad takes its facing from JumpDir in its first frame, so the direction is set before
        // this.
        level.Frame();
    }

    JumperLogic* pad = nullptr;
    ButtonJumpLogic* button = nullptr;
};

// The way an object looks on the ground plane, as (x, z).
glm::vec2 Looks(const engine::GameObject& object) {
    const glm::vec3 f = object.transform().forward();
    return {f.x, f.z};
}

}  // namespace

TEST(ObjectsJumpPads, APadFacesItsDirectionFromTheStart) {
    struct Case {
        HeroMoveDirection dir;
        glm::vec2 looks;
    };
    const Case cases[] = {
        {HeroMoveDirection::Up, {-1.0f, 0.0f}},  {HeroMoveDirection::Right, {0.0f, 1.0f}},
        {HeroMoveDirection::Down, {1.0f, 0.0f}}, {HeroMoveDirection::Left, {0.0f, -1.0f}},
        {HeroMoveDirection::Idle, {0.0f, 1.0f}},
    };
    // Each case adds a new pad, since the facing under test is the one taken at the start. The
    // hero is parked far off and touches none of them.
    Level level;
    for (const Case& c : cases) {
        auto& object = level.Object("pad", {-30.0f, 0.0f, 0.0f});
        object.AddComponent<JumperLogic>().JumpDir = c.dir;
        level.Frame();
        const glm::vec2 looks = Looks(object);
        EXPECT_NEAR(looks.x, c.looks.x, 1e-4f) << static_cast<int>(c.dir);
        EXPECT_NEAR(looks.y, c.looks.y, 1e-4f) << static_cast<int>(c.dir);
    }
}

TEST(ObjectsJumpPads, APadThrowsTheHeroInItsDirectionFromItsCentre) {
    Level level;
    PadSetup s(level);
    // Placed 0.4 off the centre along z; the check for z = 0 below shows that the throw first
    // pulls him to the centre, so he leaves along the middle of the street.
    level.HeroTo(kPadAt + glm::vec3(0.0f, 0.0f, 0.4f));
    EXPECT_TRUE(level.hero->InJump());
    EXPECT_EQ(level.hero->LastMoveDir(), HeroMoveDirection::Up);
    EXPECT_NEAR(level.hero->transform().position().z, 0.0f, 1e-4f);
    // The jump's animation is entered one frame after the touch.
    level.Frame();
    EXPECT_EQ(level.Entered("pad", "Jump"), 1);
    level.Run(0.2f);
    EXPECT_LT(level.hero->transform().position().x, -1.0f);
}

TEST(ObjectsJumpPads, AButtonTurnsThePadWhichLetsTheHeroAcrossUntilItHasTurned) {
    Level level;
    PadSetup s(level);
    level.HeroTo(kButtonAt);
    EXPECT_TRUE(s.pad->InRotating());
    // The new direction is set at the press, while the turn itself still takes time; until it ends
    // the pad throws nobody.
    EXPECT_EQ(s.pad->JumpDir, HeroMoveDirection::Right);
    level.Frame();
    EXPECT_EQ(level.Entered("button", "Click"), 1);

    level.HeroTo(kPadAt);
    EXPECT_FALSE(level.hero->InJump());
    // He has to leave the pad so that the later HeroTo is a new entry into its trigger.
    level.HeroAway();

    level.Run(0.8f);
    EXPECT_FALSE(s.pad->InRotating());
    const glm::vec2 looks = Looks(s.pad->gameObject());
    // Looser than at the start, because this facing is reached by turning over several frames.
    EXPECT_NEAR(looks.x, 0.0f, 0.01f);
    EXPECT_NEAR(looks.y, 1.0f, 0.01f);

    level.HeroTo(kPadAt);
    EXPECT_TRUE(level.hero->InJump());
    EXPECT_EQ(level.hero->LastMoveDir(), HeroMoveDirection::Right);
}

TEST(ObjectsJumpPads, TurningToTheDirectionItAlreadyHasDoesNotMakeThePadInert) {
    Level level;
    PadSetup s(level, HeroMoveDirection::Right);
    level.HeroTo(kButtonAt);
    // No turn may begin here: a pad counted as turning would let the hero across instead of
    // throwing him.
    EXPECT_FALSE(s.pad->InRotating());
    level.HeroTo(kPadAt);
    EXPECT_TRUE(level.hero->InJump());
}

TEST(ObjectsJumpPads, AnInactivePadIgnoresTheHero) {
    Level level;
    PadSetup s(level);
    s.pad->IsAvtive = false;
    level.HeroTo(kPadAt);
    EXPECT_FALSE(level.hero->InJump());
}

TEST(ObjectsJumpPads, AGroundTappingEnemyOnTheButtonTurnsThePad) {
    Level level;
    PadSetup s(level);
    // The enemy spends its first frame 5 units off the button and is then moved onto it, so the
    // button sees it arrive.
    auto& enemy = level.Object("enemy", kButtonAt + glm::vec3(0.0f, 0.0f, 5.0f));
    Level::AddBody(enemy);
    enemy.AddComponent<EnemyRunLogic>();
    level.Frame();
    enemy.transform().SetPosition(kButtonAt);
    level.Frame();
    EXPECT_EQ(s.pad->JumpDir, HeroMoveDirection::Right);
    EXPECT_TRUE(s.pad->InRotating());
}

TEST(ObjectsJumpPads, APadsThrowReplacesTheTurnsStillWaiting) {
    Level level;
    PadSetup s(level);
    // Standing before closed exits, with a turn and a further turn of one drag waiting.
    level.hero->SetMightMoveDir(false, false, false, false);
    level.hero->NextMove(HeroMoveDirection::Right);
    level.hero->NextMoveThen(HeroMoveDirection::Down);
    level.HeroTo(kPadAt);
    ASSERT_TRUE(level.hero->InJump());
    EXPECT_EQ(level.hero->LastMoveDir(), HeroMoveDirection::Up);
    // Right and Down were both waiting. Had either outlived the throw, the hero's next direction
    // would not be Up.
    EXPECT_EQ(level.hero->MoveDirection, HeroMoveDirection::Up);
}
