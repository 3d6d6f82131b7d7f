/*
 * Drives the animator through a small three-state controller and checks which state it is in and
 * which events it sends. A frame of the test world advances the animator, and a Recorder on the
 * same object writes the events it receives into a log, which the tests read back. Parameters are
 * set between frames and take effect in the next one. Malformed controller data must throw while
 * it is loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "EventLog.h"
#include "engine/core/Animator.h"

using namespace enginetest;
using ::testing::ElementsAre;

namespace {

// The Hide transition names no "from" state. Away ends by itself through "next" once its 0.55 s
// are over, while Idle and Talk loop until a transition takes them out.
std::shared_ptr<const engine::AnimatorController> Board() {
    return std::make_shared<const engine::AnimatorController>(
        engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
        "name": "board", "entry": "Idle",
        "states": [
            {"name": "Idle", "loop": true, "length": 1.0},
            {"name": "Away", "length": 0.55, "next": "Idle",
             "events": [{"time": 0.0, "name": "Begin"}, {"time": 0.25, "name": "Half"},
                        {"time": 0.55, "name": "End"}]},
            {"name": "Talk", "loop": true, "length": 0.2, "events": [{"time": 0.05, "name": "Beat"}]}
        ],
        "transitions": [
            {"to": "Away", "trigger": "Hide"},
            {"from": "Idle", "to": "Talk", "bool": "Talking"},
            {"from": "Talk", "to": "Idle", "bool": "Talking", "value": false}
        ]})")));
}

}  // namespace

TEST(Animator, TriggeredStateFiresItsEventsAtTheirTimesThenReturns) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    auto& o = world.scene().CreateObject("board");
    o.AddComponent<Recorder>(log, "b");
    auto& animator = o.AddComponent<engine::Animator>();
    animator.SetController(Board());
    world.Frame(0.1);
    // Drops the hooks logged while the object was created and ran its first frame.
    log.clear();
    animator.SetTrigger("Hide");
    std::vector<std::pair<int, std::string>> seen;
    for (int frame = 1; frame <= 8; ++frame) {
        world.Frame(0.1);
        for (const auto& e : log) {
            // The prefix has eight characters, so substr(8) leaves the bare event name.
            if (e.rfind("b.Event:", 0) == 0) {
                seen.push_back({frame, e.substr(8)});
            }
        }
        log.clear();
    }
    using P = std::pair<int, std::string>;
    // Frame n covers Away from (n-1)*0.1 to n*0.1 s: 0.25 falls in frame 3 and 0.55 in frame 6.
    EXPECT_THAT(seen, ElementsAre(P{1, "Begin"}, P{3, "Half"}, P{6, "End"}));
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST(Animator, BoolParametersSwitchStatesAndLoopedEventsRepeat) {
    Events log;  // outlives the world: components write to it while it closes
    World world;
    auto& o = world.scene().CreateObject("npc");
    o.AddComponent<Recorder>(log, "n");
    auto& animator = o.AddComponent<engine::Animator>();
    animator.SetController(Board());
    animator.SetBool("Talking", true);
    for (int i = 0; i < 10; ++i) {
        world.Frame(0.1);  // one second of talk: five beats
    }
    EXPECT_EQ(animator.currentState(), "Talk");
    EXPECT_EQ(Count(log, "n.Event:Beat"), 5);
    animator.SetBool("Talking", false);
    world.Frame(0.1);
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST(Animator, DisabledAnimatorHoldsStill) {
    World world;
    auto& animator = world.scene().CreateObject("a").AddComponent<engine::Animator>();
    animator.SetController(Board());
    animator.SetTrigger("Hide");
    // The trigger is already set here and must survive the disabled frame, because nothing sets it
    // again before Away is expected.
    animator.SetEnabled(false);
    world.Frame(0.1);
    EXPECT_EQ(animator.currentState(), "Idle");
    animator.SetEnabled(true);
    world.Frame(0.1);
    EXPECT_EQ(animator.currentState(), "Away");
}

TEST(Animator, ControllerDataIsValidated) {
    const char* bad[] = {
        R"({"states": []})",
        R"({"states": [{"name": "A", "length": 0}]})",
        R"({"states": [{"name": "A", "next": "Nowhere"}]})",
        R"({"states": [{"name": "A"}], "transitions": [{"to": "B", "trigger": "t"}]})",
        R"({"entry": "Z", "states": [{"name": "A"}]})",
    };
    // The texts are well-formed JSON, so the exception comes from the controller's own checks.
    for (const char* text : bad) {
        EXPECT_ANY_THROW(engine::AnimatorController::FromJson(nlohmann::json::parse(text))) << text;
    }
}
