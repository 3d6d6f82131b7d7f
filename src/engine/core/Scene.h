// A loaded scene: owns its objects, runs their life cycle phase by phase and holds the
// contact world. Destroyed objects are kept (marked) until the scene unloads, so a stale
// pointer is safe to ask `destroyed()`.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Physics.h"

namespace engine {

class Scene {
public:
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    // Expires when this scene goes: one who keeps it can tell this scene from a later one made
    // at the same address.
    std::weak_ptr<const void> lifetime() const { return _lifetime; }
    Physics& physics() { return _physics; }
    // Pictures objects made later may show in the world: made with the scene's first frame
    // like those of the objects already in it, so none is made while the player watches.
    void ShowsLater(const std::string& picture) { _laterPictures.push_back(picture); }
    const std::vector<std::string>& laterPictures() const { return _laterPictures; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A copy of the template registered under `path`; null (and a log line) when none is.
    GameObject* Instantiate(const std::string& path, const glm::vec3& position,
                            const glm::quat& rotation, Transform* parent = nullptr);
    // Marks the object (and its children) for destruction at the end of this frame, or
    // `delay` seconds of scaled time later.
    void Destroy(GameObject& object, float delay = 0.0f);

    // Active objects only, like a player could see them. `name` may be a "parent/child" path.
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* root : Roots()) {
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) {
                out.push_back(t);
            }
        }
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // Live objects without a parent, in creation order.
    std::vector<GameObject*> Roots() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }

    // While a build batch is open, awake and enable wait, so a builder can fill every
    // reference before any component runs. Batches nest.
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    bool building() const { return _buildDepth > 0; }

    // Loop phases, in the order GameLoop calls them.
    void RunFixedStep();
    void RunUpdate();
    void RunLateUpdate();
    void RunGui();
    void EndOfFrame();
    void SendApplicationPause(bool paused);

    // Runs one component callback; an exception is logged and the frame goes on.
    template <class F>
    static void Guard(Component& component, const char* what, F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            ReportFailure(component, what, e.what());
        } catch (...) {
            ReportFailure(component, what, "an unknown exception");
        }
    }

private:
    friend class GameObject;

    static void ReportFailure(Component& component, const char* what, const char* error);
    void RunStarts();
    void RefreshTicking();
    void MarkTickingDirty() { _tickingDirty = true; }
    // Visits live components, skipping those whose `idleHook` is known to be empty.
    template <class F>
    void ForEachLive(unsigned idleHook, F&& f);
    void DestroyNow(GameObject& object);

    struct PendingDestroy {
        GameObject* object;
        double dueTime;
    };

    std::string _name;
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
    int _buildIndex;
    int _nextId = 1;
    int _buildDepth = 0;
    Physics _physics;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<std::string> _laterPictures;
    std::vector<PendingDestroy> _pendingDestroy;
    std::vector<Component*> _ticking;
    bool _tickingDirty = true;
};

}  // namespace engine
