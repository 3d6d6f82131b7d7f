/*
 * Drives scenes frame by frame through World and checks which component hooks run, in what order,
 * and when objects come and go. Recorder components append entries such as "a.Awake" to a shared
 * Events list, which the tests compare whole or count. Several tests clear the list after their
 * setup so that only the later hooks are compared. Log sinks and the prefab and scene
 * registrations are set through static calls rather than on the World, so a sink that captures a
 * local must not outlive it.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventLog.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Log.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Time.h"

using namespace enginetest;
using ::testing::ElementsAre;

namespace {

// Fails in every Update to show that one component's exception does not stop the others. Tests
// below expect the class name in the error text and from TypeName, so renaming it means changing
// them too.
class Thrower : public engine::Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

}  // namespace

TEST(SceneLifecycle, HooksRunInOrderAcrossTheFirstFrames) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    world.scene().CreateObject("a").AddComponent<Recorder>(log, "a");
    world.scene().CreateObject("b").AddComponent<Recorder>(log, "b");
    world.Frame(0.02);
    world.Frame(0.02);
    // Awake and OnEnable run inside AddComponent, so "a" finishes both before "b" exists. Start
    // waits for the first frame and runs once, ahead of FixedUpdate. From there each hook visits
    // all components before the next hook begins, and a frame of 0.02 holds exactly one fixed
    // step.
    EXPECT_THAT(
        log, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                         "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                         "b.LateUpdate", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                         "a.LateUpdate", "b.LateUpdate"));
}

TEST(SceneLifecycle, BuildBatchDelaysAwakeUntilReferencesAreSet) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    world.scene().BeginBuild();
    world.scene().CreateObject("a").AddComponent<Recorder>(log);
    // This marker separates the two possible moments: without the batch, Awake would be logged by
    // AddComponent, ahead of "built".
    log.push_back("built");
    world.scene().EndBuild();
    EXPECT_THAT(log, ElementsAre("built", "r.Awake", "r.OnEnable"));
}

TEST(SceneLifecycle, InactiveObjectsAndDisabledComponentsReceiveNothing) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    auto& parent = world.scene().CreateObject("parent");
    auto& child = world.scene().CreateObject("child", &parent.transform());
    parent.SetActive(false);
    // The child is active itself but sits under an inactive parent, so its Awake is held back as
    // well.
    child.AddComponent<Recorder>(log, "c");
    auto& other = world.scene().CreateObject("other").AddComponent<Recorder>(log, "o");
    other.SetEnabled(false);
    // The component "o" woke up before it was disabled, so those entries are dropped here.
    log.clear();
    world.Frame(0.02);
    EXPECT_TRUE(log.empty());

    parent.SetActive(true);
    // Activating the parent wakes the child at once, without waiting for a frame.
    EXPECT_THAT(log, ElementsAre("c.Awake", "c.OnEnable"));
    parent.SetActive(false);
    EXPECT_EQ(log.back(), "c.OnDisable");
}

TEST(SceneLifecycle, DestroyWaitsForTheEndOfTheFrameOrTheDelay) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    auto& now = world.scene().CreateObject("now");
    now.AddComponent<Recorder>(log, "now");
    auto& later = world.scene().CreateObject("later");
    later.AddComponent<Recorder>(log, "later");
    world.Frame(0.02);  // t = 0.02
    world.scene().Destroy(now);
    world.scene().Destroy(later, 0.05f);  // due at t = 0.07
    // Destroy only schedules the removal; the object stays usable until the frame ends.
    EXPECT_FALSE(now.destroyed());
    world.Frame(0.02);  // t = 0.04
    // A destroyed object is still read through its reference here, so the scene has to keep its
    // storage past the end of the frame that destroys it.
    EXPECT_TRUE(now.destroyed());
    EXPECT_EQ(world.scene().Find("now"), nullptr);
    EXPECT_EQ(Count(log, "now.OnDestroy"), 1);
    world.Frame(0.02);  // t = 0.06
    EXPECT_FALSE(later.destroyed());
    // One Update for each frame so far, since 0.06 is still short of 0.07.
    EXPECT_EQ(Count(log, "later.Update"), 3);
    world.Frame(0.02);  // t = 0.08
    EXPECT_TRUE(later.destroyed());
    EXPECT_EQ(Count(log, "later.Update"), 4);  // its last frame still ran
    EXPECT_EQ(Count(log, "later.OnDestroy"), 1);
}

TEST(SceneLifecycle, DestroyTakesTheChildrenAlong) {
    World world;
    auto& parent = world.scene().CreateObject("p");
    auto& child = world.scene().CreateObject("c", &parent.transform());
    world.scene().Destroy(parent);
    world.Frame(0.02);
    EXPECT_TRUE(child.destroyed());
    EXPECT_TRUE(world.scene().Roots().empty());
}

TEST(SceneLifecycle, FindsByNamePathAndTagAmongActiveObjects) {
    World world;
    auto& hero = world.scene().CreateObject("Hero");
    hero.SetTag("Player");
    world.scene().CreateObject("Hat", &hero.transform());
    auto& hidden = world.scene().CreateObject("Hidden");
    hidden.SetTag("Player");
    hidden.SetActive(false);
    EXPECT_EQ(world.scene().Find("Hero"), &hero);
    ASSERT_NE(world.scene().Find("Hero/Hat"), nullptr);
    EXPECT_EQ(world.scene().Find("Hidden"), nullptr);
    // Two objects carry the tag, but the inactive one is left out.
    EXPECT_EQ(world.scene().FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(world.scene().FindWithTag("Player"), &hero);
}

TEST(SceneLifecycle, TemplateCopiesAreIndependent) {
    World world;
    engine::PrefabRegistry::Register("Prefabs/Thing", [](engine::GameObject& root) {
        root.SetTag("Thing");
        root.scene()
            .CreateObject("Part", &root.transform())
            .transform()
            .SetLocalPosition({0, 1, 0});
    });
    auto* a = world.scene().Instantiate("Prefabs/Thing", {1, 0, 0}, glm::quat(1, 0, 0, 0));
    auto* b = world.scene().Instantiate("Prefabs/Thing", {5, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Thing(Clone)");
    a->FindChild("Part")->transform().SetLocalPosition({0, 3, 0});
    a->SetTag("Changed");
    // Part sits at (0, 1, 0) under a root at (5, 0, 0), giving (5, 1, 0) in the world. Had the
    // copies shared their children, the change made through "a" would show up as y = 3.
    EXPECT_FLOAT_EQ(b->FindChild("Part")->transform().position().y, 1.0f);
    EXPECT_FLOAT_EQ(b->FindChild("Part")->transform().position().x, 5.0f);
    EXPECT_EQ(b->tag(), "Thing");
    EXPECT_EQ(world.scene().Instantiate("Prefabs/Missing", {}, glm::quat(1, 0, 0, 0)), nullptr);
}

TEST(SceneLifecycle, AThrowingComponentIsLoggedAndTheFrameGoesOn) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::Log::Level level, const std::string& m) {
        if (level == engine::Log::Level::Error) {
            errors.push_back(m);
        }
    });
    // Created first, so its exception comes before the good component's Update in the same frame.
    world.scene().CreateObject("bad").AddComponent<Thrower>();
    world.scene().CreateObject("good").AddComponent<Recorder>(log);
    world.Frame(0.02);
    world.Frame(0.02);
    // Reset ahead of the ASSERT below, which could leave the test early while the sink still
    // refers to errors.
    engine::Log::SetSink({});
    EXPECT_EQ(Count(log, "r.Update"), 2);
    // One error per frame: the throwing component is not switched off after its first failure.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("boom"));
    EXPECT_THAT(errors[0], ::testing::HasSubstr("bad/Thrower.Update"));
}

TEST(SceneLifecycle, SceneChangeHappensAtTheEndOfTheFrame) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    engine::SceneManager::Register(1, "Next", [&log](engine::Scene& s) {
        s.CreateObject("n").AddComponent<Recorder>(log, "n");
    });
    world.scene().CreateObject("old").AddComponent<Recorder>(log, "old");
    world.Frame(0.02);
    log.clear();
    engine::SceneManager::LoadScene(1);
    EXPECT_EQ(world.scene().name(), "Test");
    world.Frame(0.02);
    EXPECT_EQ(world.scene().name(), "Next");
    // The old scene gets its whole frame before it is torn down. The new objects wake within that
    // same frame, but their Start waits for the next one.
    EXPECT_THAT(log, ElementsAre("old.FixedUpdate", "old.Update", "old.LateUpdate", "old.OnDisable",
                                 "old.OnDestroy", "n.Awake", "n.OnEnable"));
    engine::SceneManager::LoadScene(42);
    // An index with no registered scene leaves nothing pending, so the current scene stays.
    EXPECT_FALSE(engine::SceneManager::pendingScene().has_value());
}

TEST(SceneLifecycle, AFailedBuildLeavesAnEmptySceneWhereNothingRuns) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    std::vector<std::string> errors;
    engine::Log::SetSink([&errors](engine::Log::Level level, const std::string& message) {
        if (level == engine::Log::Level::Error) {
            errors.push_back(message);
        }
    });
    engine::SceneManager::Register(1, "Broken", [&log](engine::Scene& s) {
        s.CreateObject("half").AddComponent<Recorder>(log, "half");
        throw std::logic_error("a reference is not set");
    });
    engine::SceneManager::LoadScene(1);
    world.Frame(0.02);
    // Drops whatever was logged up to the failed change, so the next frame alone is judged.
    log.clear();
    world.Frame(0.02);
    // The change itself still takes place: the new scene is current, only without the objects
    // built before the exception.
    EXPECT_EQ(world.scene().name(), "Broken");
    EXPECT_EQ(world.scene().Find("half"), nullptr);
    EXPECT_THAT(log, ElementsAre());
    // A single error after two frames shows that the failed build is not tried again.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("a reference is not set"));
    engine::Log::SetSink({});
}

TEST(SceneLifecycle, ReparentingKeepsTheWorldPositionWhenAsked) {
    World world;
    auto& a = world.scene().CreateObject("a");
    a.transform().SetPosition({10, 0, 0});
    a.transform().SetEulerAngles({0, 90, 0});
    auto& b = world.scene().CreateObject("b");
    b.transform().SetPosition({10, 0, 5});
    // The world offset from "a" is (0, 0, 5). As "a" is turned 90 degrees about y, the stored
    // local offset has to lie along its x axis.
    b.transform().SetParent(&a.transform(), true);
    const glm::vec3 p = b.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    a.transform().SetPosition({0, 0, 0});
    // Moving "a" to the origin carries "b" to (0, 0, 5). If the rotation had been left out of the
    // local offset, the 5 would appear on x instead.
    EXPECT_NEAR(b.transform().position().z, 5, 1e-4);
    EXPECT_NEAR(b.transform().position().x, 0, 1e-4);
}

TEST(SceneLifecycle, ApplicationPauseReachesLiveComponents) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    world.scene().CreateObject("a").AddComponent<Recorder>(log);
    log.clear();
    world.scene().SendApplicationPause(true);
    world.scene().SendApplicationPause(false);
    // No frame has run, so a component that is awake but not yet started is told as well.
    EXPECT_THAT(log, ElementsAre("r.Pause", "r.Resume"));
}

namespace typenames {
struct Lamp : engine::Component {};
namespace inner {
// The digits at the end catch a TypeName that confuses them with the length numbers in mangled
// type names.
struct Lantern12 : engine::Component {};
}  // namespace inner
}  // namespace typenames
struct Torch : engine::Component {};

// Logs and state dumps name a component by its class alone, whatever namespaces hold it.
TEST(SceneLifecycle, ComponentsAreNamedByTheirClass) {
    World world;
    engine::GameObject& object = world.scene().CreateObject("a");
    // Addresses are collected while more components are added, so AddComponent must not move the
    // earlier ones.
    const std::pair<const engine::Component*, const char*> cases[] = {
        {&object.AddComponent<Torch>(), "Torch"},
        {&object.AddComponent<typenames::Lamp>(), "Lamp"},
        {&object.AddComponent<typenames::inner::Lantern12>(), "Lantern12"},
        {&object.AddComponent<Thrower>(), "Thrower"},
        {&object.AddComponent<engine::BoxCollider>(), "BoxCollider"},
    };
    for (const auto& [component, name] : cases) {
        EXPECT_EQ(component->TypeName(), name);
    }
}
