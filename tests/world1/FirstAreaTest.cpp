// The first area of the town played as a new player would under the default (Dynamic)
// control: each turn is swiped a human's reaction time after the hero passed the crossing
// before it, and he still makes every turn and is never caught.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "../engine/EventLog.h"
#include "app/autoplay/AutoplayMaze.h"
#include "app/level/LevelBuilder.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"

namespace {

constexpr double kFrame = 0.02;
// How long after passing a crossing a player's swipe for the next one arrives.
constexpr double kReaction = 0.25;

// Old-town dead ends in the order a player exploring the first area might visit them.
const glm::vec2 kVisits[] = {{-36.0f, -60.0f}, {-8.0f, -58.0f}, {4.0f, -52.0f},
                             {2.0f, -76.0f},   {-30.0f, -6.0f}, {-30.0f, -92.0f}};

class FirstAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
        ASSERT_TRUE(loaded) << loaded.error;
        _town = *loaded.data;
        level = &LevelBuilder::Build(world.scene(), _town);
        world.Frame();
        level->LevelGo();
        ASSERT_EQ(RuvaLife::ControlType(), RuvaLife::ControlTypes::Dynamic) << "the default";
    }

    // One frame, with `dir` swiped (arrow key) when given. The town has no interface here, so
    // no hint holds the round and every dialog ends at once.
    void Step(HeroMoveDirection dir = HeroMoveDirection::Idle) {
        engine::InputFrame input;
        const engine::KeyCode keys[] = {engine::KeyCode::UpArrow, engine::KeyCode::RightArrow,
                                        engine::KeyCode::DownArrow, engine::KeyCode::LeftArrow};
        if (dir != HeroMoveDirection::Idle) {
            input.pressed = {keys[static_cast<int>(dir) - 1]};
        }
        world.Frame(kFrame, input);
    }

    static HeroMoveDirection Towards(glm::vec2 from, glm::vec2 to) {
        const glm::vec2 d = to - from;
        if (std::abs(d.x) > std::abs(d.y)) {
            return d.x < 0.0f ? HeroMoveDirection::Up : HeroMoveDirection::Down;
        }
        return d.y > 0.0f ? HeroMoveDirection::Right : HeroMoveDirection::Left;
    }

    // How far `p` lies from the street between crossings `a` and `b`.
    static float OffStreet(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
        const glm::vec2 ab = b - a;
        const float t = glm::dot(ab, ab) > 0.0f
                            ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f)
                            : 0.0f;
        return glm::distance(p, a + t * ab);
    }

    // Runs the hero from where he stands to `goal` along the maze's way, each turn swiped
    // kReaction after the crossing before it. A missed turn takes him off the planned street
    // and fails; a stop on it (a task point that holds him) plans the rest of the way again.
    bool Visit(glm::vec2 goal) {
        for (int plan = 0; plan < 4; ++plan) {
            const Leg leg = Drive(goal);
            if (leg != Leg::Stopped) {
                return leg == Leg::Arrived;
            }
        }
        return false;
    }

    enum class Leg { Arrived, Stopped, OffTheWay };

    Leg Drive(glm::vec2 goal) {
        HeroMan& hero = *level->Hero();
        const AutoplayMaze maze = AutoplayMaze::Read(world.scene());
        const glm::vec2 at = AutoplayMaze::GroundOf(hero);
        const AutoplayMaze::Exits exits{
            hero.CanMove(HeroMoveDirection::Up), hero.CanMove(HeroMoveDirection::Right),
            hero.CanMove(HeroMoveDirection::Down), hero.CanMove(HeroMoveDirection::Left)};
        const AutoplayMaze::Route route = maze.Find(at, maze.NodeAt(at), exits, {goal, false});
        if (!route.found) {
            ADD_FAILURE() << "no way to " << goal.x << ", " << goal.y;
            return Leg::OffTheWay;
        }
        if (route.first == HeroMoveDirection::Idle) {
            return Leg::Arrived;
        }
        std::vector<glm::vec2> points{at};
        for (int node : route.nodes) {
            EXPECT_FALSE(maze.nodes()[node].pad) << "the way crosses a jump pad";
            points.push_back(maze.nodes()[node].at);
        }
        // The first swipe starts him off; the others wait for the crossing before their turn.
        Step(route.first);
        std::size_t passed = 0;
        double since = 0.0;
        for (int frame = 0; frame < 3000 && !level->IsGameEnd(); ++frame) {
            const glm::vec2 now = AutoplayMaze::GroundOf(hero);
            if (passed + 1 < points.size() && glm::distance(now, points[passed + 1]) < 0.6f) {
                ++passed;
                since = 0.0;
            }
            const bool last = passed + 1 == points.size();
            if (!last && OffStreet(now, points[passed], points[passed + 1]) > 1.0f) {
                ADD_FAILURE() << "missed the turn at " << points[passed].x << ", "
                              << points[passed].y << ": now at " << now.x << ", " << now.y;
                return Leg::OffTheWay;
            }
            if (hero.LastMoveDir() == HeroMoveDirection::Idle && !level->IsGameNotUpdating() &&
                frame > 0) {
                return last && glm::distance(now, goal) < 1.0f ? Leg::Arrived : Leg::Stopped;
            }
            HeroMoveDirection swipe = HeroMoveDirection::Idle;
            if (!level->IsGameNotUpdating()) {
                const double before = since;
                since += kFrame;
                if (before < kReaction && since >= kReaction && passed + 2 < points.size()) {
                    const HeroMoveDirection next = Towards(points[passed + 1], points[passed + 2]);
                    if (next != hero.LastMoveDir()) {
                        swipe = next;
                    }
                }
            }
            Step(swipe);
        }
        return Leg::OffTheWay;
    }

    enginetest::World world;
    LevelContoller* level = nullptr;

private:
    LevelData _town;
};

TEST_F(FirstAreaTest, ASwipeAQuarterSecondLateStillMakesEveryTurnAndNobodyCatchesTheHero) {
    for (const glm::vec2& goal : kVisits) {
        SCOPED_TRACE("to " + std::to_string(goal.x) + ", " + std::to_string(goal.y));
        EXPECT_TRUE(Visit(goal)) << "the hero stands at "
                                 << AutoplayMaze::GroundOf(*level->Hero()).x << ", "
                                 << AutoplayMaze::GroundOf(*level->Hero()).y;
        ASSERT_FALSE(level->IsGameEnd()) << "caught";
    }
}

}  // namespace
