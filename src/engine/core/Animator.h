// Plays an AnimatorController on its object: named bool, trigger and float parameters, the
// current state and its time, and timed events sent to the object's components. The
// renderer reads the state and parameters to pose the object.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    float speed = 1.0f;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return _controller.get(); }

    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    float GetFloat(const std::string& name) const;

    // Jumps to a state and restarts it; unknown names are logged and ignored.
    void Play(const std::string& stateName);
    const std::string& currentState() const { return _state; }
    float stateTime() const { return _stateTime; }
    // 0..1 through the current state (beyond 1 for a finished non-looping state).
    float normalizedTime() const;

    // Advances by `dt` seconds: transitions, time, events. The scene calls it after Update.
    void Tick(float dt);
    void LateUpdate() override;
    void Describe(nlohmann::json& out) const override;

private:
    void Enter(const std::string& stateName);
    bool TakeTransition();
    void FireEvents(const AnimatorStateSpec& state, float from, float to);
    void Send(const std::string& eventName);

    std::shared_ptr<const AnimatorController> _controller;
    std::map<std::string, bool> _bools;
    std::map<std::string, float> _floats;
    std::set<std::string> _triggers;
    std::string _state;
    float _stateTime = 0.0f;
};

}  // namespace engine
