/*
 * Assembles animator controllers from a few small helpers. They all start in "Idle", and each
 * trigger has the same name as the state it leads to. Only names, lengths and events are set here;
 * the visible motion is attached to the same state names when the interface is built, so a renamed
 * state has to be renamed there too.
 */
#include "ui/level/LevelUiAnimations.h"

#include "engine/core/AnimatorController.h"

namespace {

engine::AnimatorStateSpec Idle() {
    engine::AnimatorStateSpec idle;
    idle.name = "Idle";
    idle.length = 1.0f;
    idle.loop = true;
    return idle;
}

engine::AnimatorTransitionSpec OnTrigger(const std::string& trigger, const std::string& to) {
    engine::AnimatorTransitionSpec t;
    t.trigger = trigger;
    t.to = to;
    return t;
}

// Plays for `length` seconds, raises its events on the way and then goes on to "Idle" without a
// trigger.
engine::AnimatorStateSpec Once(const std::string& name, float length,
                               std::vector<engine::AnimationEventSpec> events) {
    engine::AnimatorStateSpec s;
    s.name = name;
    s.length = length;
    s.events = std::move(events);
    s.next = "Idle";
    return s;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> LevelUiAnimations::Reactions(
    const std::string& name, const std::vector<std::string>& triggers) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = name;
    c->entry = "Idle";
    c->states.push_back(Idle());
    for (const std::string& trigger : triggers) {
        c->states.push_back(Once(trigger, kReactSeconds, {}));
        c->transitions.push_back(OnTrigger(trigger, trigger));
    }
    return c;
}

std::shared_ptr<const engine::AnimatorController> LevelUiAnimations::Board() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "DialogBoard";
    c->entry = "Idle";
    c->states.push_back(Idle());
    c->states.push_back(
        Once("Show", kBoardShowSeconds, {{0.0f, kAnimStart}, {kBoardShowSeconds, kAnimEnd}}));
    // Ends with kDialogHide where "Show" ends with kAnimEnd, so the board's handler can tell
    // leaving from appearing.
    c->states.push_back(
        Once("Hide", kBoardFloatSeconds, {{0.0f, kAnimStart}, {kBoardFloatSeconds, kDialogHide}}));
    // Two events share the final moment, 0.45 s: kAnimEnd is listed ahead of kDialogEnd, so the
    // animation's end is reported before the dialog's.
    c->states.push_back(Once(
        "HideEnd", kBoardFloatSeconds,
        {{0.0f, kAnimStart}, {kBoardFloatSeconds, kAnimEnd}, {kBoardFloatSeconds, kDialogEnd}}));
    for (const char* trigger : {"Show", "Hide", "HideEnd"}) {
        c->transitions.push_back(OnTrigger(trigger, trigger));
    }
    return c;
}

std::shared_ptr<const engine::AnimatorController> LevelUiAnimations::Arrow() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "ActionArrow";
    c->entry = "Idle";
    c->states.push_back(Idle());
    // No `next` is set, unlike in Once, so a direction does not fall back to "Idle" by itself.
    for (const char* dir : {"Right", "Left", "Up", "Down"}) {
        engine::AnimatorStateSpec s;
        s.name = dir;
        s.length = kReactSeconds;
        c->states.push_back(s);
    }
    // "Idle" is a trigger here as well, because it is the way to take the arrow back to rest.
    for (const char* trigger : {"Idle", "Right", "Left", "Up", "Down"}) {
        c->transitions.push_back(OnTrigger(trigger, trigger));
    }
    return c;
}
