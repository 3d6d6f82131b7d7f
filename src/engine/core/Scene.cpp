/*
 * Runs the life cycle of game objects and their components. CreateObject appends to _objects, and
 * each loop phase walks _ticking, a list that RefreshTicking rebuilds from those objects'
 * components once the dirty flag is set. Fixed and normal updates first run any pending Start.
 * Destroy only queues an object; EndOfFrame later marks and detaches the ones that are due, and
 * nothing here erases from _objects, so the raw pointers in both lists stay valid.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Time.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

// Roots are marked while the objects and the contact world still exist, before the members are
// torn down. Roots() returns its own vector, so the loop holds even if marking changes _objects.
Scene::~Scene() {
    for (GameObject* root : Roots()) {
        root->MarkDestroyed();
    }
}

// Gives lines such as "Player/Mover.Update failed: ...", so the log names the object, the
// component type and the callback.
void Scene::ReportFailure(Component& component, const char* what, const char* error) {
    Log::Error(component.gameObject().name() + "/" + component.TypeName() + "." + what +
               " failed: " + error);
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    // Each object has its own heap allocation, so the returned reference survives later growth of
    // _objects.
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name), _nextId++));
    GameObject& object = *_objects.back();
    if (parent != nullptr) {
        object.transform().SetParent(parent, false);
    }
    return object;
}

// The build batch stays open until the object is parented and placed, so awake and enable see its
// final position. Inside an outer batch, EndBuild only lowers the depth and the outer one does the
// activation. A builder's std::exception is logged and the object is still placed and returned;
// null means that no template was found.
GameObject* Scene::Instantiate(const std::string& path, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent) {
    const PrefabRegistry::Builder* builder = PrefabRegistry::Find(path);
    if (builder == nullptr) {
        Log::Error("No template registered at \"" + path + "\"");
        return nullptr;
    }
    // Only the last path part becomes the name: "props/garden/tree" gives "tree(Clone)", and a
    // path without a slash is used whole.
    auto slash = path.rfind('/');
    BeginBuild();
    GameObject& root =
        CreateObject((slash == std::string::npos ? path : path.substr(slash + 1)) + "(Clone)");
    try {
        (*builder)(root);
    } catch (const std::exception& e) {
        Log::Error("Template \"" + path + "\" failed to build: " + e.what());
    }
    if (parent != nullptr) {
        root.transform().SetParent(parent, false);
    }
    // Set after the builder and SetParent, so the caller's values replace whatever those left.
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    EndBuild();
    return &root;
}

void Scene::EndBuild() {
    // An unmatched call does nothing. With two batches open, the first call takes the depth from 2
    // to 1 and returns; the second reaches 0 and refreshes every live root, not just the new
    // objects.
    if (_buildDepth == 0 || --_buildDepth > 0) {
        return;
    }
    for (GameObject* root : Roots()) {
        root->RefreshActivation();
    }
}

void Scene::Destroy(GameObject& object, float delay) {
    if (object.destroyed()) {
        return;
    }
    // A negative delay counts as 0. With no delay at time 12.5 the entry is due at 12.5, and
    // EndOfFrame keeps only later ones, so it goes this frame. The same object may be queued more
    // than once; DestroyNow skips the repeats.
    _pendingDestroy.push_back({&object, Time::time() + static_cast<double>(std::max(delay, 0.0f))});
}

// For "car/wheel/bolt" the first part is "car", matched against active objects at any depth, and
// "wheel/bolt" goes to FindChild. If that child is absent or inactive, the search moves on to the
// next object named "car".
GameObject* Scene::Find(const std::string& name) const {
    auto slash = name.find('/');
    const std::string first = name.substr(0, slash);
    for (const auto& o : _objects) {
        if (o->destroyed() || !o->activeInHierarchy() || o->name() != first) {
            continue;
        }
        if (slash == std::string::npos) {
            return o.get();
        }
        GameObject* child = o->FindChild(name.substr(slash + 1));
        if (child != nullptr && child->activeInHierarchy()) {
            return child;
        }
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    // The list follows creation order, so the oldest active match is returned.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : _objects) {
        if (!o->destroyed() && o->activeInHierarchy() && o->CompareTag(tag)) {
            out.push_back(o.get());
        }
    }
    return out;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : _objects) {
        if (!o->destroyed() && o->transform().parent() == nullptr) {
            out.push_back(o.get());
        }
    }
    return out;
}

// The components that still need calls: enabled on an active object and either not started
// or with a per-step hook of their own. Rebuilt only after something changed, so a scene
// full of static pieces costs nothing per step.
void Scene::RefreshTicking() {
    if (!_tickingDirty) {
        return;
    }
    _tickingDirty = false;
    _ticking.clear();
    for (const auto& o : _objects) {
        for (const auto& c : o->_components) {
            if (c->_enableNotified && (!c->_started || c->_idleHooks != Component::kIdleAll)) {
                _ticking.push_back(c.get());
            }
        }
    }
}

// Visits the ticking components in creation order. Components enabled during the phase wait
// for the next one; those disabled or destroyed during it are skipped.
template <class F>
void Scene::ForEachLive(unsigned idleHook, F&& f) {
    RefreshTicking();
    // _ticking is rebuilt only at the start of a phase, so a callback that sets the dirty flag
    // cannot shift the entries under this loop.
    const size_t count = _ticking.size();
    for (size_t i = 0; i < count; ++i) {
        Component& c = *_ticking[i];
        // A set bit means that the hook is known to be empty. RunStarts passes 0, which matches no
        // bit, so it skips nothing on that ground.
        if ((c._idleHooks & idleHook) == 0 && c._enableNotified && c._enabled) {
            f(c);
            // Checked after the call: a started component whose hooks are all idle has nothing
            // left to run, and the next rebuild drops it.
            if (c._idleHooks == Component::kIdleAll && c._started) {
                _tickingDirty = true;
            }
        }
    }
}

void Scene::RunStarts() {
    ForEachLive(0, [](Component& c) {
        if (!c._started) {
            // Set before the call, so a Start that throws is logged once and not tried again.
            c._started = true;
            Guard(c, "Start", [&c] { c.Start(); });
        }
    });
}

// Starts come first so that a component's Start precedes its first FixedUpdate. The contact world
// steps last and so works with what this step's FixedUpdate calls changed.
void Scene::RunFixedStep() {
    RunStarts();
    ForEachLive(Component::kIdleFixedUpdate,
                [](Component& c) { Guard(c, "FixedUpdate", [&c] { c.FixedUpdate(); }); });
    _physics.Step();
}

void Scene::RunUpdate() {
    RunStarts();
    ForEachLive(Component::kIdleUpdate,
                [](Component& c) { Guard(c, "Update", [&c] { c.Update(); }); });
}

void Scene::RunLateUpdate() {
    ForEachLive(Component::kIdleLateUpdate,
                [](Component& c) { Guard(c, "LateUpdate", [&c] { c.LateUpdate(); }); });
}

void Scene::RunGui() {
    ForEachLive(Component::kIdleGui, [](Component& c) { Guard(c, "OnGUI", [&c] { c.OnGUI(); }); });
}

void Scene::SendApplicationPause(bool paused) {
    // Every live component, ticking or not: pausing is rare and must reach them all.
    const size_t count = _objects.size();
    // The object count is fixed up front, so objects created by a callback are not visited. The
    // component count is read again on each pass, so components added to the current object are.
    // Indexing is needed because _objects may reallocate during a callback.
    for (size_t i = 0; i < count; ++i) {
        const auto& components = _objects[i]->_components;
        for (size_t j = 0; j < components.size(); ++j) {
            Component& c = *components[j];
            if (c._enableNotified) {
                Guard(c, "OnApplicationPause", [&c, paused] { c.OnApplicationPause(paused); });
            }
        }
    }
}

void Scene::EndOfFrame() {
    const double now = Time::time();
    // Collect first: OnDestroy callbacks may schedule more destructions.
    std::vector<GameObject*> due;
    // Entries not yet due move to the front and due ones to the back, both in request order. At
    // time 5, due times 7, 5, 6, 4 become 7, 6 to keep and 5, 4 to destroy.
    auto keep = std::stable_partition(_pendingDestroy.begin(), _pendingDestroy.end(),
                                      [now](const PendingDestroy& p) { return p.dueTime > now; });
    for (auto it = keep; it != _pendingDestroy.end(); ++it) {
        due.push_back(it->object);
    }
    // Erased before any object is destroyed, so callbacks can append to the queue freely. What
    // they add waits for the next EndOfFrame, even with no delay.
    _pendingDestroy.erase(keep, _pendingDestroy.end());
    for (GameObject* object : due) {
        DestroyNow(*object);
    }
}

void Scene::DestroyNow(GameObject& object) {
    // An object queued twice arrives here already marked the second time.
    if (object.destroyed()) {
        return;
    }
    object.MarkDestroyed();
    // Detached so the parent's children and searches no longer see it.
    object.transform().SetParent(nullptr, true);
}

}  // namespace engine
