// Test support: a component that writes every hook it receives into a shared list, and a
// small world that owns an engine and a scene for one test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace enginetest {

using Events = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    explicit Recorder(Events& log, std::string label = "r") : _log(log), _label(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnTriggerEnter(engine::Collider& o) override { Note("Enter:" + o.gameObject().name()); }
    void OnTriggerStay(engine::Collider& o) override { Note("Stay:" + o.gameObject().name()); }
    void OnTriggerExit(engine::Collider& o) override { Note("Exit:" + o.gameObject().name()); }
    void OnCollisionEnter(engine::Collider& o) override { Note("Hit:" + o.gameObject().name()); }
    void OnAnimationEvent(const std::string& name) override { Note("Event:" + name); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const std::string& what) { _log.push_back(_label + "." + what); }
    Events& _log;
    std::string _label;
};

// An engine on a temporary data folder with an empty scene 0 loaded.
class World {
public:
    World();
    ~World();
    engine::Scene& scene() { return *engine::SceneManager::GetActiveScene(); }
    void Frame(double seconds = 0.02, const engine::InputFrame& input = {});
    const std::string& dir() const { return _dir; }

private:
    std::string _dir;
    std::unique_ptr<engine::Engine> _engine;
};

// Counts the entries of `log` equal to `what`.
long Count(const Events& log, const std::string& what);

}  // namespace enginetest
