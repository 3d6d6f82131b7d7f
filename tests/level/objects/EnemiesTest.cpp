/*
 * Tests the running enemy: how it picks its way at checkpoints, how it turns and pauses, and who
 * loses when it meets the hero. Some tests hand it the exits and the checkpoint's centre directly,
 * which isolates one decision; the maze test lets it run into a real checkpoint. A route is a list
 * of directions whose first entry is taken at the start and whose later entries are used up one
 * per checkpoint. On the ground plane Right is +z, Left is -z, Up is -x and Down is +x.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ObjectsFixture.h"
#include "level/StopLogic.h"
#include "level/objects/EnemyRunLogic.h"

using objectstest::Level;
using D = HeroMoveDirection;

namespace {

// The order up, right, down, left matters, because the tests fill this with bare brace lists; it
// matches the argument order of SetMightMoveDir.
struct Exits {
    bool up, right, down, left;
};

// Builds an enemy and runs one frame, in which it takes the first route entry, so route and speed
// have to be set before that frame. With the default speed of 0 it stays put, and any change of
// position then comes from a checkpoint centring it. Fields such as IsLoser are set by the tests
// afterwards.
EnemyRunLogic& PlaceEnemy(Level& level, std::vector<D> route, glm::vec3 at = {0, 0, 0},
                          float speed = 0.0f) {
    auto& object = level.Object("enemy", at);
    Level::AddBody(object, 0.2f);
    auto& enemy = object.AddComponent<EnemyRunLogic>();
    enemy.Anim = &level.AddAnim(object, "enemy");
    enemy.Directions = std::move(route);
    enemy.Speed = speed;
    level.Frame();
    return enemy;
}

// What a checkpoint centred on `pos` with these exits does to the enemy.
void Checkpoint(EnemyRunLogic& enemy, Exits e, glm::vec3 pos) {
    // The exits go in first because CheckpointRun decides by them.
    enemy.SetMightMoveDir(e.up, e.right, e.down, e.left);
    enemy.CheckpointRun(pos);
}

// Drops the height: the result's y is the world's z, so a run to the Right shows up in y.
glm::vec2 Ground(const engine::GameObject& object) {
    const glm::vec3 p = object.transform().position();
    return {p.x, p.z};
}

}  // namespace

TEST(ObjectsEnemies, AnEnemySetsOffInTheFirstDirectionOfItsRoute) {
    Level level;
    EnemyRunLogic& enemy = PlaceEnemy(level, {D::Right, D::Up}, {0, 0, 0}, 3.0f);
    EXPECT_EQ(enemy.LastMoveDir(), D::Right);
    EXPECT_EQ(enemy.MoveDirection, D::Right);
    level.Run(1.0f);
    // 3 units per second for 1 s gives 3 units along z.
    EXPECT_NEAR(Ground(enemy.gameObject()).y, 3.0f, 0.1f);
    EXPECT_NEAR(Ground(enemy.gameObject()).x, 0.0f, 1e-4f);
}

TEST(ObjectsEnemies, TheDecisionAtACheckpoint) {
    struct Case {
        const char* name;
        std::vector<D> route;  // the first entry is taken at the start
        Exits exits;
        D travel;
        bool centred;
        bool standing;
    };
    // In the first three cases Right is used at the start, so the checkpoint asks for Up. If Up is
    // open the enemy turns and is centred; if only Right is open it runs on without being centred;
    // if neither is, it is centred and stands, even though Down is open. An Idle entry stops it
    // without centring, although every exit is open.
    const Case cases[] = {
        {"the route's turn is open",
         {D::Right, D::Up},
         {true, true, false, false},
         D::Up,
         true,
         false},
        {"only the way on is open",
         {D::Right, D::Up},
         {false, true, false, false},
         D::Right,
         false,
         false},
        {"neither is open", {D::Right, D::Up}, {false, false, true, false}, D::Idle, true, true},
        {"an Idle entry stops it where it is",
         {D::Right, D::Idle},
         {true, true, true, true},
         D::Idle,
         false,
         true},
        {"going straight on centres it",
         {D::Right, D::Right},
         {false, true, false, true},
         D::Right,
         true,
         false},
    };
    const glm::vec3 centre{0.4f, 0.0f, 0.7f};
    for (const Case& c : cases) {
        // A new level per case, so no route position or animator flag carries over.
        Level level;
        EnemyRunLogic& enemy = PlaceEnemy(level, c.route);
        Checkpoint(enemy, c.exits, centre);
        EXPECT_EQ(enemy.LastMoveDir(), c.travel) << c.name;
        const glm::vec2 at = Ground(enemy.gameObject());
        // Compared exactly: at speed 0 the enemy is either set on (0.4, 0.7) or has not left (0,
        // 0).
        EXPECT_EQ(at, c.centred ? glm::vec2(centre.x, centre.z) : glm::vec2(0.0f)) << c.name;
        EXPECT_EQ(enemy.Anim->GetBool("Stay"), c.standing) << c.name;
        EXPECT_EQ(enemy.Anim->GetBool("Running"), !c.standing) << c.name;
    }
}

TEST(ObjectsEnemies, EveryCheckpointUsesUpOneRouteEntryAndTheRouteRepeats) {
    Level level;
    EnemyRunLogic& enemy = PlaceEnemy(level, {D::Right, D::Up, D::Left});
    const Exits all{true, true, true, true};
    // Right went at the start, so this checkpoint spends Up and the enemy keeps running Right. The
    // next ones give Left, then Right again as the list wraps round, then Up.
    Checkpoint(enemy, {false, true, false, false}, {});  // Up is closed: used up anyway
    EXPECT_EQ(enemy.LastMoveDir(), D::Right);
    Checkpoint(enemy, all, {});
    EXPECT_EQ(enemy.LastMoveDir(), D::Left);
    Checkpoint(enemy, all, {});
    EXPECT_EQ(enemy.LastMoveDir(), D::Right);
    Checkpoint(enemy, all, {});
    EXPECT_EQ(enemy.LastMoveDir(), D::Up);
}

TEST(ObjectsEnemies, AStoppedEnemyLeavesWhenItsCheckpointDecidesAgain) {
    Level level;
    EnemyRunLogic& enemy = PlaceEnemy(level, {D::Right, D::Down, D::Left});
    // The entry here is Down, and neither Down nor the current Right is open, so the enemy stops
    // and Down is spent. The second decision therefore takes Left.
    Checkpoint(enemy, {true, false, false, false}, {});
    ASSERT_EQ(enemy.LastMoveDir(), D::Idle);
    Checkpoint(enemy, {true, false, false, true}, {});
    EXPECT_EQ(enemy.LastMoveDir(), D::Left);
    EXPECT_TRUE(enemy.Anim->GetBool("Running"));
    EXPECT_FALSE(enemy.Anim->GetBool("Stay"));
}

TEST(ObjectsEnemies, AnEnemyFollowsItsRouteThroughTheMazesCheckpoints) {
    Level level;
    auto& corner = level.Object("corner", {0.0f, 0.0f, 3.0f});
    Level::AddTrigger(corner, glm::vec3(0.5f));
    auto& point = corner.AddComponent<StopLogic>();
    point.CanMoveUp = true;
    point.CanMoveLeft = true;
    EnemyRunLogic& enemy = PlaceEnemy(level, {D::Right, D::Up}, {0, 0, 0}, 3.0f);
    // The corner is 3 units away, about 1 s of running. That leaves nearly a second to run Up,
    // which puts x close to -3; the limit of -2 allows for the turn.
    level.Run(2.0f);
    EXPECT_EQ(enemy.LastMoveDir(), D::Up);
    const glm::vec2 at = Ground(enemy.gameObject());
    // Far tighter than running frame by frame would give: the corner has to put the enemy on its
    // centre line.
    EXPECT_NEAR(at.y, 3.0f, 1e-4f);
    EXPECT_LT(at.x, -2.0f);
}

TEST(ObjectsEnemies, AnEnemyTurnsToFaceTheWayItRuns) {
    Level level;
    EnemyRunLogic& enemy = PlaceEnemy(level, {D::Up});
    // The speed is 0, so the enemy turns on the spot; Up means facing -x.
    level.Run(0.5f);
    const glm::vec3 f = enemy.transform().forward();
    EXPECT_NEAR(f.x, -1.0f, 1e-3f);
    EXPECT_NEAR(f.z, 0.0f, 1e-3f);
}

TEST(ObjectsEnemies, AStoppedInPlaceEnemyNeverMovesButStillTurns) {
    Level level;
    EnemyRunLogic& enemy = PlaceEnemy(level, {D::Down}, {0, 0, 0}, 3.0f);
    enemy.IsStoppped = true;
    // Read after the flag is set, because the frame inside PlaceEnemy ran while the enemy could
    // still move.
    const glm::vec2 at = Ground(enemy.gameObject());
    level.Run(1.0f);
    EXPECT_EQ(Ground(enemy.gameObject()), at);
    EXPECT_NEAR(enemy.transform().forward().x, 1.0f, 1e-3f);
}

TEST(ObjectsEnemies, AnEnemyFreezesWhileThePauseLasts) {
    Level level;
    EnemyRunLogic& enemy = PlaceEnemy(level, {D::Right}, {0, 0, 0}, 3.0f);
    level.Pause(true);
    const glm::vec2 before = Ground(enemy.gameObject());
    level.Run(1.0f);
    EXPECT_EQ(Ground(enemy.gameObject()), before);
    EXPECT_FALSE(enemy.Anim->enabled());
    level.Pause(false);
    level.Run(1.0f);
    // Measured from the position at the pause: one second of running gives 3 units, and the paused
    // second adds nothing.
    EXPECT_NEAR(Ground(enemy.gameObject()).y - before.y, 3.0f, 0.1f);
    EXPECT_TRUE(enemy.Anim->enabled());
}

TEST(ObjectsEnemies, MeetingTheHero) {
    struct Case {
        const char* name;
        bool isLoser;
        HeroTypes heroNum;
        D enemyFaces;  // the hero faces Down
        bool caught;
        std::vector<int> dieAnims;  // any of these
    };
    // The enemy falls only if it is a loser and the hero is the one named in HeroForBow, Hero1 in
    // all cases; otherwise the hero is caught. Facing the same way as the hero counts as from
    // behind and allows Die3, facing the opposite way allows Die1 or Die2. An empty list means
    // that no die animation may play.
    const Case cases[] = {
        {"an ordinary enemy", false, HeroTypes::Hero1, D::Down, true, {}},
        {"the wrong hero", true, HeroTypes::Hero2, D::Down, true, {}},
        {"its hero from behind", true, HeroTypes::Hero1, D::Down, false, {3}},
        {"its hero face to face", true, HeroTypes::Hero1, D::Up, false, {1, 2}},
    };
    for (const Case& c : cases) {
        Level level;
        EnemyRunLogic& enemy = PlaceEnemy(level, {c.enemyFaces}, {0, 0, 5});
        enemy.IsLoser = c.isLoser;
        enemy.HeroForBow = HeroTypes::Hero1;
        level.hero->HeroNum = c.heroNum;
        level.hero->JustRotateDown();
        // Gives the enemy time to finish turning, since the chosen animation depends on how the
        // two face each other.
        level.Run(0.5f);

        level.HeroTo({0, 0, 5});
        EXPECT_EQ(level.controller->IsGameEnd(), c.caught) << c.name;
        // A catch must reach the UI once, with number 2; a beaten enemy must report nothing.
        EXPECT_EQ(level.ui.dieNums, c.caught ? std::vector<int>{2} : std::vector<int>{}) << c.name;
        EXPECT_EQ(enemy.IsDie, !c.caught) << c.name;
        int played = 0;
        for (int n = 1; n <= 3; ++n) {
            // Each flag that is set has to be in the case's list, so one flag too many fails even
            // if an allowed one is set as well.
            if (enemy.Anim->GetBool("Die" + std::to_string(n))) {
                played = n;
                EXPECT_NE(std::find(c.dieAnims.begin(), c.dieAnims.end(), n), c.dieAnims.end())
                    << c.name << " Die" << n;
            }
        }
        EXPECT_EQ(played != 0, !c.caught) << c.name;
    }
}

TEST(ObjectsEnemies, ADefeatedEnemyNeitherMovesNorCatches) {
    Level level;
    EnemyRunLogic& enemy = PlaceEnemy(level, {D::Right}, {0, 0, 5}, 3.0f);
    enemy.IsLoser = true;
    enemy.HeroForBow = HeroTypes::Hero2;
    level.hero->HeroNum = HeroTypes::Hero2;
    level.HeroTo(enemy.transform().position());
    ASSERT_TRUE(enemy.IsDie);
    level.HeroAway();
    const glm::vec2 at = Ground(enemy.gameObject());
    level.Run(1.0f);
    EXPECT_EQ(Ground(enemy.gameObject()), at);

    // Hero1 no longer matches HeroForBow, so an enemy still in play would catch him; the round
    // going on shows that a fallen one does not.
    level.hero->HeroNum = HeroTypes::Hero1;
    level.HeroTo(enemy.transform().position());
    EXPECT_FALSE(level.controller->IsGameEnd());
}
