/*
 * Builds a small scene with a level controller and a hero, for tests that add single level objects
 * to it. Tests place objects with Object, give them triggers, bodies or animators, and advance
 * time with Frame, Run or HeroTo. Animators share one layout of states whose entry events a
 * recorder writes to the level's log, where Entered counts them.
 */
#include "ObjectsFixture.h"

#include <cmath>
#include <memory>

#include "engine/core/AnimatorController.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Physics.h"
#include "engine/core/Rigidbody.h"
#include "engine/core/SphereCollider.h"
#include "level/LevelRefsFixture.h"
#include "state/RuvaLife.h"

namespace objectstest {

namespace {

// Every trigger an object of the level plays.
const char* const kStates[] = {"Open", "Close",  "JustOpen", "JustClose", "Click",
                               "Jump", "Active", "Float",    "Fire"};

std::shared_ptr<const engine::AnimatorController> TestController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "objects-test";
    c->states.push_back({"Idle", 1.0f, true, {}, ""});
    for (const char* state : kStates) {
        // Each state fires its event at time 0, so entering it is recorded at once, and a trigger
        // of the same name leads to it.
        c->states.push_back({state, 1.0f, false, {{0.0f, std::string("enter:") + state}}, ""});
        c->transitions.push_back({"", state, state, "", true});
    }
    return c;
}

}  // namespace

Level::Level() {
    // The level reads the game state (control type, progress): start it as a new game.
    auto& holder = world.scene().CreateObject("LevelController");
    holder.SetTag(LevelContoller::kTag);
    controller = &holder.AddComponent<LevelContoller>();
    // The controller's references are filled before the first frame, which is when it starts up.
    leveltest::FillRequiredRefs(world.scene(), *controller);
    controller->Events().Subscribe(ui);
    Frame();
    controller->JustPauseOff();
    // The objects here sit on the default layer; the level's layer table is not under test.
    engine::Physics::ResetLayerCollisions();

    // Parked far from the origin, where the tests put their objects, so he touches nothing until a
    // test moves him.
    auto& body = Object("hero", {100.0f, 0.0f, 100.0f});
    body.SetLayer(9);
    AddBody(body);
    hero = &body.AddComponent<HeroMan>();
    // The hero is given his controller before his first frame.
    hero->Init(controller);
    Frame();
}

engine::GameObject& Level::Object(const std::string& name, glm::vec3 at) {
    auto& object = world.scene().CreateObject(name);
    object.transform().SetPosition(at);
    return object;
}

void Level::AddTrigger(engine::GameObject& object, glm::vec3 size) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
}

void Level::AddBody(engine::GameObject& object, float radius) {
    object.AddComponent<engine::Rigidbody>();
    object.AddComponent<engine::SphereCollider>().radius = radius;
}

engine::Animator& Level::AddAnim(engine::GameObject& object, const std::string& label) {
    auto& anim = object.AddComponent<engine::Animator>();
    anim.SetController(TestController());
    // The recorder sits on the animator's own object to receive its events. Its label is what
    // Entered looks for and need not be the object's name.
    object.AddComponent<enginetest::Recorder>(log, label);
    return anim;
}

long Level::Entered(const std::string& label, const std::string& state) const {
    // Entered("pad", "Jump") counts the log lines "pad.Event:enter:Jump".
    return enginetest::Count(log, label + ".Event:enter:" + state);
}

void Level::Run(float seconds) {
    // Rounded, not cut off: a quotient that comes out as 9.9999 still gives 10 frames.
    for (int i = static_cast<int>(std::lround(seconds / kFrame)); i > 0; --i) {
        Frame();
    }
}

void Level::HeroTo(glm::vec3 at) {
    // The hero is set down directly, so triggers between the two places are not touched; the frame
    // lets those at the new place notice him.
    hero->transform().SetPosition(at);
    Frame();
}

void Level::Pause(bool paused) {
    if (paused) {
        controller->JustPauseOn();
    } else {
        controller->JustPauseOff();
    }
}

}  // namespace objectstest
