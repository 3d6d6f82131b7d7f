/*
 * Steps an object through the states of its controller, once a frame from LateUpdate. Tick first
 * takes the transitions that are due, then spends the frame's time on the current state, wrapping
 * loops, moving on to next states and sending the timed events it passes. Enter resets the clock
 * for a new state and sends its events at time zero. Bools and triggers drive the transitions;
 * floats are just stored for others to read.
 */
#include "engine/core/Animator.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

// Bools, floats and triggers survive a change of controller. A null one leaves the state name
// empty, which makes Tick return at once.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _state.clear();
    if (_controller && !_controller->states.empty()) {
        Enter(_controller->entry.empty() ? _controller->states.front().name : _controller->entry);
    }
}

bool Animator::GetBool(const std::string& name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

void Animator::Play(const std::string& stateName) {
    if (!_controller || _controller->FindState(stateName) == nullptr) {
        Log::Warning(gameObject().name() + ": no animation state \"" + stateName + "\"");
        return;
    }
    Enter(stateName);
}

// For example, 1.5 seconds into a state of length 2 gives 0.75. The division relies on a positive
// length, which FromJson enforces.
float Animator::normalizedTime() const {
    const AnimatorStateSpec* s = _controller ? _controller->FindState(_state) : nullptr;
    return s == nullptr ? 0.0f : _stateTime / s->length;
}

void Animator::Enter(const std::string& stateName) {
    _state = stateName;
    _stateTime = 0.0f;
    if (const AnimatorStateSpec* s = _controller->FindState(stateName)) {
        // The range excludes its start, so starting from -1 lets events at exactly 0 through; the
        // next tick starts from 0 and would miss them.
        FireEvents(*s, -1.0f, 0.0f);
    }
}

// The list order is the priority: the first match wins. A trigger is erased when it is used, so it
// fires one transition; one that matches nothing stays set for a later state.
bool Animator::TakeTransition() {
    for (const auto& t : _controller->transitions) {
        if (!t.from.empty() && t.from != _state) {
            continue;
        }
        if (!t.trigger.empty() && _triggers.count(t.trigger)) {
            _triggers.erase(t.trigger);
            Enter(t.to);
            return true;
        }
        // A bool transition from any state does not restart the state it leads to.
        if (!t.boolName.empty() && GetBool(t.boolName) == t.boolValue && t.to != _state) {
            Enter(t.to);
            return true;
        }
    }
    return false;
}

void Animator::Tick(float dt) {
    if (!_controller || _state.empty()) {
        return;
    }
    // A few chained transitions per tick at most, so a cycle of bools cannot hang the frame.
    for (int i = 0; i < 8 && TakeTransition(); ++i) {
    }
    const AnimatorStateSpec* s = _controller->FindState(_state);
    // A negative speed counts as zero, so time never runs backwards.
    float left = std::max(dt * speed, 0.0f);
    for (int guard = 0; s != nullptr && guard < 64 && left > 0.0f; ++guard) {
        const float from = _stateTime;
        float to = from + left;
        // With length 1, from 0.9 and left 0.3, `to` is 1.2: events after 0.9 up to 1.0 are sent,
        // 0.2 is left over, the events at 0 follow, and the next pass runs from 0 to 0.2.
        if (s->loop && to >= s->length) {
            FireEvents(*s, from, s->length);
            left = to - s->length;
            _stateTime = 0.0f;
            FireEvents(*s, -1.0f, 0.0f);
            continue;
        }
        if (!s->loop && !s->next.empty() && to >= s->length) {
            FireEvents(*s, from, s->length);
            left = to - s->length;
            Enter(s->next);
            s = _controller->FindState(_state);
            continue;
        }
        FireEvents(*s, from, to);
        _stateTime = to;
        left = 0.0f;
    }
}

void Animator::FireEvents(const AnimatorStateSpec& state, float from, float to) {
    for (const auto& e : state.events) {
        // Open at the start and closed at the end, so an event on the boundary between two ticks
        // is sent by the first and not repeated by the second.
        if (e.time > from && e.time <= to) {
            Send(e.name);
        }
    }
}

void Animator::Send(const std::string& eventName) {
    const auto& components = gameObject().components();
    // Goes by index and reads the size each time, since a handler may add components and
    // invalidate iterators.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.isActiveAndEnabled()) {
            Scene::Guard(c, "OnAnimationEvent", [&] { c.OnAnimationEvent(eventName); });
        }
    }
}

void Animator::LateUpdate() {
    Tick(Time::deltaTime());
}

void Animator::Describe(nlohmann::json& out) const {
    out["state"] = _state;
    out["time"] = _stateTime;
    for (const auto& [k, v] : _bools) {
        out["bools"][k] = v;
    }
    for (const auto& [k, v] : _floats) {
        out["floats"][k] = v;
    }
}

}  // namespace engine
