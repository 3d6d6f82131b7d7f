/*
 * Builds the tables of states and transitions that drive the level's animated objects. Small
 * helpers fill in the two kinds of state (looping, or timed with a follower) and the two kinds of
 * transition open from any state. Each public method makes its table on the first call and hands
 * the same shared one to later callers.
 */
#include "app/level/LevelAnimations.h"

#include <string>
#include <utility>

namespace {

using engine::AnimatorController;
using engine::AnimatorStateSpec;
using engine::AnimatorTransitionSpec;

// Names no follower, so only a transition leads out of such a state.
AnimatorStateSpec Loop(const std::string& name) {
    return {name, 1.0f, true, {}, ""};
}

// Lasts `length` seconds and then passes to `next` without a transition: "Hop" runs 0.6 s and
// gives way to "Idle".
AnimatorStateSpec Once(const std::string& name, float length, const std::string& next) {
    return {name, length, false, {}, next};
}

// From any state by a trigger, and from any state while a bool holds.
AnimatorTransitionSpec OnTrigger(const std::string& trigger, const std::string& to) {
    return {"", to, trigger, "", true};
}

AnimatorTransitionSpec WhileBool(const std::string& name, const std::string& to) {
    return {"", to, "", name, true};
}

std::shared_ptr<const AnimatorController> Make(AnimatorController c) {
    return std::make_shared<const AnimatorController>(std::move(c));
}

}  // namespace

std::shared_ptr<const AnimatorController> LevelAnimations::Hero() {
    // A function-local static, so the lambda runs once; the table is const because all heroes
    // share it.
    static const auto states = [] {
        AnimatorController c;
        c.name = "Hero";
        c.states = {Loop("Idle"),
                    Loop("Run"),
                    Loop("Jump"),
                    Loop("Talk"),
                    Loop("Wave"),
                    Loop("Win"),
                    Loop("Lose"),
                    Loop("NotWork"),
                    Once("Hop", 0.6f, "Idle"),
                    Once("BadAction", 0.8f, "Idle"),
                    Once("Bow", 0.9f, "Idle")};
        // Triggers first, so that an action shows even while a bool still holds; the
        // endings of the level outrank everything else.
        c.transitions = {OnTrigger("JumpTr", "Hop"),   OnTrigger("NotWorkTr", "BadAction"),
                         OnTrigger("BowTr", "Bow"),    WhileBool("Losing", "Lose"),
                         WhileBool("Winning", "Win"),  WhileBool("NotWork", "NotWork"),
                         WhileBool("Waving", "Wave"),  WhileBool("Talking", "Talk"),
                         WhileBool("Jump", "Jump"),    WhileBool("Running", "Run"),
                         WhileBool("Stopping", "Idle")};
        return Make(std::move(c));
    }();
    return states;
}

std::shared_ptr<const AnimatorController> LevelAnimations::Door() {
    static const auto states = [] {
        AnimatorController c;
        c.name = "Door";
        c.states = {Loop("Closed"), Once("Opening", kSwing, "Open"), Loop("Open"),
                    Once("Closing", kSwing, "Closed")};
        // The trigger "Open" leads to the state "Opening", not to the state of its own name, which
        // follows after kSwing seconds. The "Just" triggers enter the end states directly and skip
        // the swing.
        c.transitions = {OnTrigger("Open", "Opening"), OnTrigger("Close", "Closing"),
                         OnTrigger("JustOpen", "Open"), OnTrigger("JustClose", "Closed")};
        return Make(std::move(c));
    }();
    return states;
}

std::shared_ptr<const AnimatorController> LevelAnimations::Pickup() {
    static const auto states = [] {
        AnimatorController c;
        c.name = "Pickup";
        c.states = {Loop("Idle"), Once("Float", kFloat, "Gone"), Loop("Gone")};
        // Leaves from "Idle" only, unlike the any-state helpers, so a repeated "Float" cannot
        // restart a pick-up that is floating or gone.
        c.transitions = {{"Idle", "Float", "Float", "", true}};
        return Make(std::move(c));
    }();
    return states;
}

std::shared_ptr<const AnimatorController> LevelAnimations::Trap() {
    static const auto states = [] {
        AnimatorController c;
        c.name = "Trap";
        c.states = {Loop("Idle"), Once("Fire", kSnap, "Idle")};
        c.transitions = {OnTrigger("Fire", "Fire")};
        return Make(std::move(c));
    }();
    return states;
}

std::shared_ptr<const AnimatorController> LevelAnimations::Sign() {
    static const auto states = [] {
        AnimatorController c;
        c.name = "Sign";
        AnimatorStateSpec fold = Once("Folding", kFold, "Shown");
        // Timed at kFold, the full length of the state, so the event falls at the end of the fold
        // and not while the board is still visible.
        fold.events = {{kFold, "SignBlockHide"}};
        c.states = {Loop("Shown"), fold};
        // Tests a bool, not a trigger, and only from "Shown", so the fold under way is not entered
        // again while "Hide" holds.
        c.transitions = {{"Shown", "Folding", "", "Hide", true}};
        return Make(std::move(c));
    }();
    return states;
}
