// The mesh builder's closed shapes, as the renderer culls them.
#include "engine/assets/MeshData.h"

#include <gtest/gtest.h>

namespace {

// The renderer culls back faces, so every face of a closed shape must wind outwards.
TEST(MeshData, ClosedShapesWindEveryFaceOutwards) {
    const glm::vec3 c(0.3f, 0.5f, -0.2f);
    const glm::vec4 white(1.0f);
    struct Shape {
        const char* name;
        engine::MeshData mesh;
    } shapes[] = {
        {"box", engine::MeshData().Box(c, {1, 2, 0.5f}, white)},
        {"prism", engine::MeshData().Cylinder(c - glm::vec3(0, 0.5f, 0), 0.5f, 0.3f, 1, 7, white)},
        {"cone", engine::MeshData().Cylinder(c - glm::vec3(0, 0.5f, 0), 0.5f, 0.0f, 1, 6, white)},
        {"sphere", engine::MeshData().Sphere(c, 0.7f, white, 4, 8)},
        {"roof", engine::MeshData().Roof(c - glm::vec3(0, 0.25f, 0), {1, 0.5f, 1}, white)},
    };
    for (const auto& [name, mesh] : shapes) {
        const auto& v = mesh.vertices;
        for (std::size_t i = 0; i < v.size(); i += 3) {
            const glm::vec3 n =
                glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position);
            if (glm::length(n) < 1e-6f) {
                continue;  // degenerate sliver at a pole
            }
            const glm::vec3 centroid =
                (v[i].position + v[i + 1].position + v[i + 2].position) / 3.0f;
            ASSERT_GT(glm::dot(n, centroid - c), 0.0f) << name << " triangle " << i / 3;
            ASSERT_GT(glm::dot(glm::normalize(n), v[i].normal), 0.99f) << name;
        }
    }
}

}  // namespace
