/*
 * Drives component life cycles from the active flags of an object and its ancestors. SetActive, a
 * parent change and attaching a component lead to RefreshActivation, which compares the wanted
 * state with what each component was last told and sends the missing hook. MarkDestroyed winds the
 * same flags down. Both tell the scene when its set of ticking components may be stale.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Collider.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, int id)
    : _scene(&scene), _name(std::move(name)), _id(id), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    // Out-of-range layers are pulled to the nearest end: 40 becomes 31.
    _layer = std::clamp(layer, 0, 31);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &_transform; t != nullptr; t = t->parent()) {
        if (!t->gameObject()._activeSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshActivation();
}

GameObject* GameObject::FindChild(const std::string& path) const {
    Transform* found = _transform.Find(path);
    return found == nullptr ? nullptr : &found->gameObject();
}

void GameObject::OnTransformChanged() {
    for (const auto& c : _components) {
        if (auto* collider = dynamic_cast<Collider*>(c.get())) {
            _scene->physics().MarkMoved(*collider);
        }
    }
}

void GameObject::OnParentChanged() {
    RefreshActivation();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    _components.push_back(std::move(component));
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    // Nothing wakes while the scene is building, and a destroyed object gets no further activation
    // hooks.
    if (_scene->building() || _destroyed) {
        return;
    }
    const bool active = activeInHierarchy();
    // By index: a callback may add components to this object.
    for (size_t i = 0; i < _components.size(); ++i) {
        // The reference survives a callback that adds components: the vector may reallocate, but
        // the component itself stays where it is on the heap.
        Component& c = *_components[i];
        if (active && !c._awoken) {
            c._awoken = true;
            Scene::Guard(c, "Awake", [&c] { c.Awake(); });
        }
        // Read after Awake, so a component whose _enabled is cleared there gets no OnEnable in
        // this pass.
        const bool live = active && c._enabled && !_destroyed;
        if (live != c._enableNotified) {
            _scene->MarkTickingDirty();
        }
        if (live && !c._enableNotified) {
            // Set before the hook runs, so a nested refresh from inside OnEnable does not send it
            // twice.
            c._enableNotified = true;
            Scene::Guard(c, "OnEnable", [&c] { c.OnEnable(); });
        } else if (!live && c._enableNotified) {
            c._enableNotified = false;
            Scene::Guard(c, "OnDisable", [&c] { c.OnDisable(); });
        }
    }
    for (Transform* child : _transform.children()) {
        child->gameObject().RefreshActivation();
    }
}

void GameObject::MarkDestroyed() {
    if (_destroyed) {
        return;
    }
    // Children go first, so descendants get OnDisable and OnDestroy before their ancestors do.
    for (Transform* child : _transform.children()) {
        child->gameObject().MarkDestroyed();
    }
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (c._enableNotified) {
            c._enableNotified = false;
            _scene->MarkTickingDirty();
            Scene::Guard(c, "OnDisable", [&c] { c.OnDisable(); });
        }
        // A component that never got Awake gets no OnDestroy either.
        if (c._awoken) {
            Scene::Guard(c, "OnDestroy", [&c] { c.OnDestroy(); });
        }
    }
    _destroyed = true;
}

}  // namespace engine
