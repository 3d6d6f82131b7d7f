/*
 * Builds models as a flat list of triangles. Every solid and marking is broken into Quad and
 * Triangle calls, and Triangle alone appends vertices, so the winding of the corners passed down
 * decides which way a face looks. Builders return the mesh itself, so calls chain. The Rotate
 * methods work on vertices already added, so a caller notes vertices.size() before adding a part
 * and passes it as `first`.
 */
#include "engine/assets/MeshData.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// The normal follows the right-hand rule: corners (0,0,0), (0,0,1), (1,0,0) give (0,1,0), facing
// up. Seen from the front, the corners run counter-clockwise.
MeshData& MeshData::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                             const glm::vec4& color) {
    glm::vec3 n = glm::cross(b - a, c - a);
    // A triangle without area has a zero cross product, and normalising that would put NaN in the
    // normal, so it gets straight up instead.
    n = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0, 1, 0);
    vertices.push_back({a, n, color});
    vertices.push_back({b, n, color});
    vertices.push_back({c, n, color});
    return *this;
}

// Split along the a-c diagonal, so the corners must follow each other round the outline. Each half
// computes its own normal, and a quad that is not flat shows as two facets.
MeshData& MeshData::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                         const glm::vec3& d, const glm::vec4& color) {
    Triangle(a, b, c, color);
    return Triangle(a, c, d, color);
}

MeshData& MeshData::Box(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color) {
    const glm::vec3 h = size * 0.5f;
    // Turns corner signs into a position: centre (0,1,0) and size (2,2,2) put p(1,-1,1) at
    // (1,0,1).
    auto p = [&](float x, float y, float z) { return center + glm::vec3(x, y, z) * h; };
    Quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), color);  // bottom
    return Slab(center, size, color);
}

// Each face lists its corners counter-clockwise as seen from outside; reordering them would turn
// the normal inwards.
MeshData& MeshData::Slab(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color) {
    const glm::vec3 h = size * 0.5f;
    auto p = [&](float x, float y, float z) { return center + glm::vec3(x, y, z) * h; };
    Quad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), color);         // top
    Quad(p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), color);     // -z
    Quad(p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), p(-1, -1, 1), color);         // +z
    Quad(p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), p(-1, -1, -1), color);     // -x
    return Quad(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), color);  // +x
}

// The second component of `size` runs along z here, while FrontQuad takes it along y.
MeshData& MeshData::TopQuad(const glm::vec3& c, const glm::vec2& size, const glm::vec4& color) {
    const glm::vec2 h = size * 0.5f;
    return Quad(c + glm::vec3(-h.x, 0, -h.y), c + glm::vec3(-h.x, 0, h.y),
                c + glm::vec3(h.x, 0, h.y), c + glm::vec3(h.x, 0, -h.y), color);
}

MeshData& MeshData::FrontQuad(const glm::vec3& c, const glm::vec2& size, const glm::vec4& color) {
    const glm::vec2 h = size * 0.5f;
    return Quad(c + glm::vec3(-h.x, -h.y, 0), c + glm::vec3(h.x, -h.y, 0),
                c + glm::vec3(h.x, h.y, 0), c + glm::vec3(-h.x, h.y, 0), color);
}

// Goes round from +x towards +z, adding a side face and a slice of each cap per step. Six sides
// make 24 triangles, or 12 for a cone, which has no top cap.
MeshData& MeshData::Cylinder(const glm::vec3& base, float radius, float topRadius, float height,
                             int sides, const glm::vec4& color) {
    const glm::vec3 top = base + glm::vec3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 =
            glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 d0(std::cos(a0), 0, std::sin(a0));
        const glm::vec3 d1(std::cos(a1), 0, std::sin(a1));
        if (topRadius > 0.0f) {
            Quad(base + d0 * radius, top + d0 * topRadius, top + d1 * topRadius, base + d1 * radius,
                 color);
            Triangle(top, top + d1 * topRadius, top + d0 * topRadius, color);
        } else {
            // With no top radius the upper edge is a single point, so one triangle replaces the
            // quad and no zero-area half is added.
            Triangle(base + d0 * radius, top, base + d1 * radius, color);
        }
        Triangle(base, base + d0 * radius, base + d1 * radius, color);
    }
    return *this;
}

// Ring 0 is the top pole and the last ring the bottom one. The default 4 rings of 8 sides give 64
// triangles, 16 of which shrink to almost nothing because two of their corners meet at a pole.
MeshData& MeshData::Sphere(const glm::vec3& center, float radius, const glm::vec4& color, int rings,
                           int sides) {
    auto at = [&](int ring, int side) {
        const float v = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        const float u = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
        return center + radius * glm::vec3(std::sin(v) * std::cos(u), std::cos(v),
                                           std::sin(v) * std::sin(u));
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sides; ++s) {
            Quad(at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s), color);
        }
    }
    return *this;
}

MeshData& MeshData::Roof(const glm::vec3& base, const glm::vec3& size, const glm::vec4& color) {
    // Only x and z are halved: `base` lies at the foot of the roof, so the ridge is the full
    // size.y above it.
    const glm::vec3 h(size.x * 0.5f, size.y, size.z * 0.5f);
    const glm::vec3 a = base + glm::vec3(-h.x, 0, -h.z);
    const glm::vec3 b = base + glm::vec3(h.x, 0, -h.z);
    const glm::vec3 c = base + glm::vec3(h.x, 0, h.z);
    const glm::vec3 d = base + glm::vec3(-h.x, 0, h.z);
    const glm::vec3 r0 = base + glm::vec3(-h.x, h.y, 0);
    const glm::vec3 r1 = base + glm::vec3(h.x, h.y, 0);
    Quad(a, r0, r1, b, color);
    Quad(c, r1, r0, d, color);
    // The end walls are a little darker than the slopes (0.8 becomes 0.68), while alpha keeps its
    // value because it carries the tint amount, not brightness.
    const glm::vec4 gable = glm::vec4(glm::vec3(color) * 0.85f, color.a);
    Triangle(a, d, r0, gable);
    return Triangle(b, r1, c, gable);
}

// A positive angle turns +z towards +x. Vertices before `first` stay as they are.
MeshData& MeshData::RotateY(std::size_t first, float degrees, const glm::vec3& pivot) {
    const glm::mat3 r(glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(0, 1, 0)));
    for (std::size_t i = first; i < vertices.size(); ++i) {
        vertices[i].position = pivot + r * (vertices[i].position - pivot);
        // Normals are directions, so the pivot plays no part. A pure rotation keeps their length,
        // so they need no normalising again.
        vertices[i].normal = r * vertices[i].normal;
    }
    return *this;
}

// Works as RotateY does, with a positive angle turning +y towards +z.
MeshData& MeshData::RotateX(std::size_t first, float degrees, const glm::vec3& pivot) {
    const glm::mat3 r(glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(1, 0, 0)));
    for (std::size_t i = first; i < vertices.size(); ++i) {
        vertices[i].position = pivot + r * (vertices[i].position - pivot);
        vertices[i].normal = r * vertices[i].normal;
    }
    return *this;
}

}  // namespace engine
