/*
 * Finds states by name and builds a controller from JSON. FromJson reads all states and
 * transitions before it checks the names they refer to, so a state may lead to one listed after
 * it. A failed check throws, so the caller never gets a half-valid controller.
 */
#include "engine/core/AnimatorController.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

// With duplicate names the first one wins. The pointer leads into `states` and holds only until
// that vector changes.
const AnimatorStateSpec* AnimatorController::FindState(const std::string& stateName) const {
    for (const auto& s : states) {
        if (s.name == stateName) {
            return &s;
        }
    }
    return nullptr;
}

AnimatorController AnimatorController::FromJson(const nlohmann::json& data) {
    AnimatorController c;
    c.name = data.value("name", "");
    c.entry = data.value("entry", "");
    for (const auto& s : data.at("states")) {
        AnimatorStateSpec state{s.at("name").get<std::string>(),
                                s.value("length", 1.0f),
                                s.value("loop", false),
                                {},
                                s.value("next", "")};
        // Written as a negation so that NaN is refused as well as zero and negatives; Animator
        // divides by the length.
        if (!(state.length > 0.0f)) {
            throw std::runtime_error("state \"" + state.name + "\" has no positive length");
        }
        for (const auto& e : s.value("events", nlohmann::json::array())) {
            state.events.push_back({e.at("time").get<float>(), e.at("name").get<std::string>()});
        }
        c.states.push_back(std::move(state));
    }
    for (const auto& t : data.value("transitions", nlohmann::json::array())) {
        c.transitions.push_back({t.value("from", ""), t.at("to").get<std::string>(),
                                 t.value("trigger", ""), t.value("bool", ""),
                                 t.value("value", true)});
    }
    // Empty counts as known because an empty `from`, `next` or `entry` has a meaning of its own.
    // An empty `to` has none, hence its separate check below.
    auto known = [&c](const std::string& n) { return n.empty() || c.FindState(n) != nullptr; };
    for (const auto& s : c.states) {
        if (!known(s.next)) {
            throw std::runtime_error("state \"" + s.name + "\" leads to unknown \"" + s.next +
                                     "\"");
        }
    }
    for (const auto& t : c.transitions) {
        if (!known(t.from) || t.to.empty() || !known(t.to)) {
            throw std::runtime_error("transition to unknown state \"" + t.to + "\"");
        }
    }
    if (c.states.empty() || !known(c.entry)) {
        throw std::runtime_error("controller \"" + c.name + "\" has no valid entry state");
    }
    return c;
}

}  // namespace engine
