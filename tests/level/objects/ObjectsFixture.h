// Test support for the level's objects: a running level controller whose events to the
// interface are recorded, a bare hero moved by hand, and builders for triggers, bodies and
// animators that note each animation state they enter.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/EventLog.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "level/HeroMan.h"
#include "level/ILevelListener.h"
#include "level/LevelContoller.h"

namespace objectstest {

// The level's interface, reduced to a record of what the controller told it.
class UiLog : public ILevelListener {
public:
    std::vector<int> goldKeys;
    int allKeys = 0;
    std::vector<PrizeTimes> addTimes;
    std::vector<int> dieNums;
    int wins = 0;
    std::vector<int> tutorials;

    void OnGoldKeyFound(int collected, bool allFound) override {
        goldKeys.push_back(collected);
        allKeys += allFound ? 1 : 0;
    }
    void OnTimeAdded(PrizeTimes added) override { addTimes.push_back(added); }
    void OnRoundLost(int cause, const std::string& /*culprit*/) override {
        dieNums.push_back(cause);
    }
    void OnRoundWon() override { ++wins; }
    bool OnTutorialWanted(int step) override {
        tutorials.push_back(step);
        return true;
    }
};

// A level scene with its controller started and running (not paused), and one hero far
// away from everything.
class Level {
public:
    static constexpr float kFrame = 0.02f;

    Level();

    engine::GameObject& Object(const std::string& name, glm::vec3 at);
    // A static trigger box of `size` on the object.
    static void AddTrigger(engine::GameObject& object, glm::vec3 size = glm::vec3(1.0f));
    // A moving solid sphere on the object.
    static void AddBody(engine::GameObject& object, float radius = 0.3f);
    // An animator whose states are named after the triggers that lead to them; entering a
    // state writes "<label>.Event:enter:<state>" into the log.
    engine::Animator& AddAnim(engine::GameObject& object, const std::string& label);
    long Entered(const std::string& label, const std::string& state) const;

    // Runs frames of kFrame for about `seconds`.
    void Run(float seconds);
    void Frame() { world.Frame(kFrame); }
    // Puts the hero there and lets one frame see it.
    void HeroTo(glm::vec3 at);
    void HeroAway() { HeroTo({100.0f, 0.0f, 100.0f}); }
    void Pause(bool paused);
    // Ends the round with a loss caused by nothing in particular.
    void EndRound() { controller->OnHeroDie(LevelContoller::kLoseTime); }

    // Declared first: the world's objects may still report while it closes.
    enginetest::Events log;
    UiLog ui;
    enginetest::World world;
    LevelContoller* controller = nullptr;
    HeroMan* hero = nullptr;
};

}  // namespace objectstest
