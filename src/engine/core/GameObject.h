// A scene object: name, tag, layer, active flag, a transform and a list of components.
// Objects are made and owned by their Scene.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name, int id);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& scene() const { return *_scene; }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    int id() const { return _id; }

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer);

    // The object's own flag; it can be true while an inactive ancestor keeps the object inactive.
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroyed() const { return _destroyed; }

    // Attach may run Awake and OnEnable before this returns, so values set through the returned
    // reference can come too late for those hooks; pass them as constructor arguments instead.
    // While the scene is building, Attach runs no hooks.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // Returns the first match in the order of attachment, or null. The dynamic_cast lets T be a
    // base class, and the object keeps ownership.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        return out;
    }

    // Searches this object and its descendants, depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Gathers every match before taking the first, so it costs a full walk. A match on this
        // object wins over one on a descendant.
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    // Starts with this object, then climbs to the root. Active state is not considered.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // A direct or deeper child by name or "a/b" path.
    GameObject* FindChild(const std::string& path) const;

    // Called by Transform.
    void OnTransformChanged();
    void OnParentChanged();

private:
    friend class Component;
    friend class Scene;

    // Adds an object's own matches before its children's. Without includeInactive, an inactive
    // object ends its whole branch, as its descendants are inactive too: for A with children B
    // (inactive) and C, the result holds matches from A, then C.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        for (T* t : GetComponents<T>()) {
            out.push_back(t);
        }
        for (Transform* child : _transform.children()) {
            child->gameObject().CollectInChildren<T>(out, includeInactive);
        }
    }

    // Takes ownership and sets _owner before refreshing, because hooks such as Awake may call
    // gameObject().
    void Attach(std::unique_ptr<Component> component);
    // Brings awake/enable/disable in line with the active state of the hierarchy.
    void RefreshActivation();
    // Sends the closing hooks through the subtree and sets _destroyed, but frees nothing. A call
    // on an object already marked does nothing.
    void MarkDestroyed();

    // Not owned; bound from a reference in the constructor, so it is never null.
    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _id;
    // Kept within 0 to 31 by SetLayer.
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyed = false;
    // Declared before _components, so the components are destroyed first, while the transform
    // still exists.
    Transform _transform;
    // In order of attachment, which is also the order RefreshActivation and MarkDestroyed call
    // hooks in.
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
