/*
 * Stores each object's pose relative to its parent and derives world values on request by walking
 * up the parent chain, so no world value is cached. World setters convert their argument into the
 * parent's frame and pass it to the local setters, which end in Changed. Changed raises the
 * version and notifies the owner here and throughout the subtree. SetParent keeps the parent
 * pointer and both child lists in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"

namespace engine {

void Transform::SetLocalPosition(const glm::vec3& p) {
    _localPosition = p;
    Changed();
}

void Transform::SetLocalRotation(const glm::quat& r) {
    // Normalising on every store stops repeated Rotate calls from drifting away from unit length.
    _localRotation = glm::normalize(r);
    Changed();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    _localScale = s;
    Changed();
}

glm::vec3 Transform::localEulerAngles() const {
    return Rotation::ToEuler(_localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(Rotation::Euler(degrees));
}

glm::mat4 Transform::localToWorldMatrix() const {
    // The rightmost factor acts first: scale, rotate, then move. Unrotated at (5, 0, 0) with scale
    // 2, the local point (1, 0, 0) lands at (7, 0, 0).
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) *
                      glm::mat4_cast(_localRotation) * glm::scale(glm::mat4(1.0f), _localScale);
    return _parent != nullptr ? _parent->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
    return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
}

glm::quat Transform::rotation() const {
    return _parent != nullptr ? _parent->rotation() * _localRotation : _localRotation;
}

glm::vec3 Transform::lossyScale() const {
    return _parent != nullptr ? _parent->lossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& r) {
    // Solves parent * local = r for local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent != nullptr ? glm::inverse(_parent->rotation()) * r : r);
}

glm::vec3 Transform::eulerAngles() const {
    return Rotation::ToEuler(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(Rotation::Euler(degrees));
}

void Transform::Rotate(const glm::vec3& localAxis, float degrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would use the
    // parent's.
    SetLocalRotation(_localRotation * Rotation::AngleAxis(degrees, localAxis));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    SetLocalRotation(_localRotation * Rotation::Euler(eulerDegrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refusing a descendant as parent keeps the hierarchy free of cycles, on which the upward
    // walks and Changed would never end.
    if (parent == _parent || parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        return;
    }
    // Read before _parent changes, because these values come from the old chain.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    _parent = parent;
    if (_parent != nullptr) {
        _parent->_children.push_back(this);
    }
    if (worldPositionStays) {
        const glm::vec3 parentScale = _parent != nullptr ? _parent->lossyScale() : glm::vec3(1);
        // World scale 6 under a parent scale of 2 gives local 3. Stored directly, as the two
        // setters below call Changed.
        _localScale = worldScale / parentScale;
        SetRotation(worldRot);
        SetPosition(worldPos);
    } else {
        Changed();
    }
    _owner->OnParentChanged();
}

Transform* Transform::Find(const std::string& path) const {
    const auto slash = path.find('/');
    // For "a/b/c" the head is "a" and the child searches "b/c"; without a slash the head is the
    // whole path. Only the first child with a matching name is followed.
    const std::string head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->gameObject().name() == head) {
            return slash == std::string::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

void Transform::Changed() {
    ++_version;
    _owner->OnTransformChanged();
    for (Transform* child : _children) {
        child->Changed();
    }
}

}  // namespace engine
