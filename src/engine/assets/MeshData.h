// A low-poly model as plain triangles with flat normals and per-vertex colours, plus the
// builder that puts models together from boxes, cylinders, cones and spheres.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    // rgb, and in alpha how much the renderer's tint applies (skin and eyes keep 0).
    glm::vec4 color;
};

class MeshData {
public:
    std::vector<MeshVertex> vertices;  // three per triangle

    std::size_t triangleCount() const { return vertices.size() / 3; }

    // A box from its centre and full size.
    MeshData& Box(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color);
    // A box without its bottom face, for ground pieces that are only seen from above.
    MeshData& Slab(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color);
    // Flat markings: a rectangle facing up (size x by z) or facing +z (size x by y).
    MeshData& TopQuad(const glm::vec3& center, const glm::vec2& size, const glm::vec4& color);
    MeshData& FrontQuad(const glm::vec3& center, const glm::vec2& size, const glm::vec4& color);
    // An upright prism of `sides` sides standing on `base`; `topRadius` 0 makes a cone.
    MeshData& Cylinder(const glm::vec3& base, float radius, float topRadius, float height,
                       int sides, const glm::vec4& color);
    MeshData& Sphere(const glm::vec3& center, float radius, const glm::vec4& color, int rings = 4,
                     int sides = 8);
    // A gable roof: ridge along x over a width (z) of size.z, from `base` up size.y.
    MeshData& Roof(const glm::vec3& base, const glm::vec3& size, const glm::vec4& color);
    // A flat triangle or quad facing along its own winding's normal.
    MeshData& Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                       const glm::vec4& color);
    MeshData& Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                   const glm::vec4& color);
    // Turns everything added since `first` about y (degrees) around `pivot`.
    MeshData& RotateY(std::size_t first, float degrees, const glm::vec3& pivot = glm::vec3(0));
    MeshData& RotateX(std::size_t first, float degrees, const glm::vec3& pivot = glm::vec3(0));
};

}  // namespace engine
