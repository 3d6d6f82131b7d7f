#include <cmath>

#include <gtest/gtest.h>

#include "EventLog.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Physics.h"
#include "engine/core/Rigidbody.h"
#include "engine/core/SphereCollider.h"
#include "engine/core/Time.h"

using namespace enginetest;

namespace {

// Moves its object along +x at a constant speed in the fixed step.
class Mover : public engine::Component {
public:
    float speed = 12.0f;
    std::vector<float> positions;
    void FixedUpdate() override {
        transform().Translate({speed * engine::Time::deltaTime(), 0, 0});
        positions.push_back(transform().position().x);
    }
};

engine::GameObject& Ball(World& w, Events& log, glm::vec3 at, int layer = 0) {
    auto& ball = w.scene().CreateObject("ball");
    ball.transform().SetPosition(at);
    ball.SetLayer(layer);
    ball.AddComponent<engine::Rigidbody>();
    ball.AddComponent<engine::SphereCollider>().radius = 0.5f;
    ball.AddComponent<Recorder>(log, "ball");
    return ball;
}

engine::GameObject& Gate(World& w, Events& log, glm::vec3 at, bool trigger = true, int layer = 0) {
    auto& gate = w.scene().CreateObject("gate");
    gate.transform().SetPosition(at);
    gate.SetLayer(layer);
    auto& box = gate.AddComponent<engine::BoxCollider>();
    box.size = {2, 2, 2};
    box.isTrigger = trigger;
    gate.AddComponent<Recorder>(log, "gate");
    return gate;
}

}  // namespace

TEST(Contacts, ABodyRunningThroughATriggerEntersOnceStaysEachStepAndExitsOnce) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    auto& ball = Ball(world, log, {-3, 0, 0});
    auto& mover = ball.AddComponent<Mover>();
    Gate(world, log, {0, 0, 0});
    for (int i = 0; i < 30; ++i) {
        world.Frame(0.02);
    }
    long overlapping = 0;
    for (float x : mover.positions) {
        overlapping += std::abs(x) <= 1.5f ? 1 : 0;
    }
    ASSERT_GT(overlapping, 10);
    for (const std::string side : {"ball", "gate"}) {
        const std::string other = side == "ball" ? "gate" : "ball";
        EXPECT_EQ(Count(log, side + ".Enter:" + other), 1) << side;
        EXPECT_EQ(Count(log, side + ".Stay:" + other), overlapping - 1) << side;
        EXPECT_EQ(Count(log, side + ".Exit:" + other), 1) << side;
    }
}

TEST(Contacts, IgnoredLayerPairsNeverTouch) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    engine::Physics::IgnoreLayerCollision(9, 10);
    Ball(world, log, {0, 0, 0}, 9);
    Gate(world, log, {0, 0, 0}, true, 10);
    auto& open = Gate(world, log, {0, 0, 0}, true, 11);
    open.SetName("open");
    world.Frame(0.02);
    EXPECT_EQ(Count(log, "ball.Enter:gate"), 0);
    EXPECT_EQ(Count(log, "ball.Enter:open"), 1);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(10, 9));
}

TEST(Contacts, StaticVolumesWithoutABodyDoNotReportEachOther) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    Gate(world, log, {0, 0, 0});
    Gate(world, log, {0.5f, 0, 0}).SetName("gate2");
    world.Frame(0.02);
    EXPECT_EQ(Count(log, "gate.Enter:gate2"), 0);
    EXPECT_EQ(Count(log, "gate.Hit:gate2"), 0);
}

TEST(Contacts, SolidPairsReportCollisionEnterOnce) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    Ball(world, log, {0, 0, 0});
    Gate(world, log, {0.8f, 0, 0}, false);
    world.Frame(0.02);
    world.Frame(0.02);
    EXPECT_EQ(Count(log, "ball.Hit:gate"), 1);
    EXPECT_EQ(Count(log, "gate.Hit:ball"), 1);
    EXPECT_EQ(Count(log, "ball.Enter:gate"), 0);
}

TEST(Contacts, AMovedStaticTriggerIsFoundAtItsNewPlace) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    Ball(world, log, {20, 0, 0});
    auto& gate = Gate(world, log, {0, 0, 0});
    world.Frame(0.02);
    EXPECT_EQ(Count(log, "ball.Enter:gate"), 0);
    gate.transform().SetPosition({20.5f, 0, 0});
    world.Frame(0.02);
    EXPECT_EQ(Count(log, "ball.Enter:gate"), 1);
}

TEST(Contacts, DeactivatedVolumesDropTheirPairsAndEnterAgainLater) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    Ball(world, log, {0, 0, 0});
    auto& gate = Gate(world, log, {0, 0, 0});
    world.Frame(0.02);
    gate.SetActive(false);
    world.Frame(0.02);
    gate.SetActive(true);
    world.Frame(0.02);
    EXPECT_EQ(Count(log, "ball.Enter:gate"), 2);
    EXPECT_EQ(Count(log, "ball.Exit:gate"), 0);
}

struct OverlapCase {
    const char* name;
    glm::vec3 boxEuler;
    glm::vec3 ballAt;
    bool touches;
};

class BoxSphereOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(BoxSphereOverlap, MatchesTheGeometry) {
    const OverlapCase c = GetParam();
    Events log;  // outlives the world: components write to it while it closes
    World world;
    Ball(world, log, c.ballAt);
    Gate(world, log, {0, 0, 0}).transform().SetEulerAngles(c.boxEuler);
    world.Frame(0.02);
    EXPECT_EQ(Count(log, "ball.Enter:gate"), c.touches ? 1 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxSphereOverlap,
    ::testing::Values(OverlapCase{"face", {0, 0, 0}, {1.45f, 0, 0}, true},
                      OverlapCase{"gap", {0, 0, 0}, {1.6f, 0, 0}, false},
                      // Near the corner of an axis box, but outside the sphere's reach.
                      OverlapCase{"corner", {0, 0, 0}, {1.45f, 1.45f, 1.45f}, false},
                      // The same box turned 45 degrees reaches further along x.
                      OverlapCase{"turned", {0, 45, 0}, {1.8f, 0, 0}, true}));
