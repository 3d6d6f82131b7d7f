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
    // Whether the component has been added to an object (one made on its own has none).
    bool attached() const { return _owner != nullptr; }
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
    // The default bodies of the per-step hooks mark themselves idle, so the scene stops
    // calling hooks a component does not have. An override must not call these bases.
    virtual void FixedUpdate() { _idleHooks |= kIdleFixedUpdate; }
    virtual void Update() { _idleHooks |= kIdleUpdate; }
    virtual void LateUpdate() { _idleHooks |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Immediate-mode drawing over the screen (Gui::DrawTexture), once per frame.
    virtual void OnGUI() { _idleHooks |= kIdleGui; }
    // An animation state reached a timed event (see Animator).
    virtual void OnAnimationEvent(const std::string& /*eventName*/) {}
    // Adds the component's own state to a snapshot (--dump-state); nothing by default.
    virtual void Describe(nlohmann::json& /*out*/) const {}

private:
    friend class GameObject;
    friend class Scene;

    static constexpr unsigned kIdleFixedUpdate = 1;
    static constexpr unsigned kIdleUpdate = 2;
    static constexpr unsigned kIdleLateUpdate = 4;
    static constexpr unsigned kIdleGui = 8;
    static constexpr unsigned kIdleAll = 15;

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableNotified = false;
    unsigned _idleHooks = 0;
};

}  // namespace engine
