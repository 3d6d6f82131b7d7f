// A 3D point together with the object it belongs to, so a path point can carry its source.
#pragma once

#include <any>

#include <glm/vec3.hpp>

struct Vector3Obj {
    glm::vec3 Vector{0.0f};
    std::any Obj;

    // The zero vector with no object.
    static Vector3Obj Zero() { return {}; }
};
