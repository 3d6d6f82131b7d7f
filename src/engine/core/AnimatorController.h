// The data of an animation state machine: states with a length and timed events, and the
// transitions between them. Made by code or read from JSON; shared by every animator using it.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct AnimationEventSpec {
    float time = 0.0f;  // seconds into the state
    std::string name;   // handed to OnAnimationEvent of the object's components
};

struct AnimatorStateSpec {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEventSpec> events;
    // Where a non-looping state goes when it ends; empty: it holds its last frame.
    std::string next;
};

struct AnimatorTransitionSpec {
    std::string from;  // a state name, or empty for any state
    std::string to;
    // Fires when this trigger is set...
    std::string trigger;
    // ...or while this bool parameter has `boolValue`.
    std::string boolName;
    bool boolValue = true;
};

struct AnimatorController {
    std::string name;
    std::string entry;  // the first state; the first listed when empty
    std::vector<AnimatorStateSpec> states;
    std::vector<AnimatorTransitionSpec> transitions;

    const AnimatorStateSpec* FindState(const std::string& stateName) const;
    // Throws std::runtime_error naming the problem (unknown state, bad length).
    static AnimatorController FromJson(const nlohmann::json& data);
};

}  // namespace engine
