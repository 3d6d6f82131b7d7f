// A piece of behaviour attached to a scene object. The scene calls its life-cycle hooks;
// disabled components and inactive objects receive nothing.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Collider;
class GameObject;
class Scene;
class Transform;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *_owner; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // The type's short name, for logs and state dumps.
    std::string TypeName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Immediate-mode drawing over the screen (Gui::DrawTexture), once per frame.
    virtual void OnGUI() {}
    // An animation state reached a timed event (see Animator).
    virtual void OnAnimationEvent(const std::string& /*eventName*/) {}
    // Adds the component's own state to a snapshot (--dump-state); nothing by default.
    virtual void Describe(nlohmann::json& /*out*/) const {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableNotified = false;
};

}  // namespace engine
