#include "engine/render/GroundCover.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kLevel = 1e-4f;  // heights this close count as one

struct Extent {
    glm::vec2 lo{1e9f};
    glm::vec2 hi{-1e9f};

    void Add(const glm::vec3& p) {
        lo = glm::min(lo, glm::vec2(p.x, p.z));
        hi = glm::max(hi, glm::vec2(p.x, p.z));
    }
    bool Spans(const Extent& whole) const {
        const float slack = kLevel * std::max(1.0f, glm::length(whole.hi - whole.lo));
        return glm::all(glm::lessThanEqual(glm::abs(lo - whole.lo), glm::vec2(slack))) &&
               glm::all(glm::lessThanEqual(glm::abs(hi - whole.hi), glm::vec2(slack)));
    }
};

// A triangle that faces straight up at one height: its height.
std::optional<float> LevelUp(const MeshVertex* t) {
    const glm::vec3 n = glm::cross(t[1].position - t[0].position, t[2].position - t[0].position);
    const bool level = std::abs(t[1].position.y - t[0].position.y) < kLevel &&
                       std::abs(t[2].position.y - t[0].position.y) < kLevel;
    if (!level || std::abs(n.y) < 1e-9f || t[0].normal.y < 0.999f) {
        return std::nullopt;
    }
    return t[0].position.y;
}

float AreaXZ(const MeshVertex* t) {
    const glm::vec3 n = glm::cross(t[1].position - t[0].position, t[2].position - t[0].position);
    return std::abs(n.y) * 0.5f;
}

// Whether `p` lies inside the convex quad `q` (corners in order either way round), in x/z.
bool Inside(const std::array<glm::vec3, 4>& q, const glm::vec3& p) {
    int positive = 0;
    int negative = 0;
    for (std::size_t i = 0; i < q.size(); ++i) {
        const glm::vec3 a = q[i];
        const glm::vec3 b = q[(i + 1) % q.size()];
        const float side = (b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x);
        positive += side > 0.0f;
        negative += side < 0.0f;
    }
    return positive == 0 || negative == 0;
}

}  // namespace

std::optional<GroundCover> GroundCover::Of(MeshData& mesh) {
    Extent whole;
    for (const MeshVertex& v : mesh.vertices) {
        whole.Add(v.position);
    }
    std::optional<GroundCover> cover;
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        const MeshVertex* t = &mesh.vertices[i];
        const std::optional<float> height = LevelUp(t);
        Extent own;
        for (int k = 0; k < 3; ++k) {
            own.Add(t[k].position);
        }
        if (!height || !own.Spans(whole) || (cover && *height < cover->height - kLevel)) {
            continue;
        }
        if (!cover || *height > cover->height + kLevel) {
            cover = GroundCover{*height, whole.lo, whole.hi, t[0].color, 0};
            area = 0.0f;
        } else if (t[0].color != cover->color) {
            return std::nullopt;  // two colours at the top: no single clear colour
        }
        area += AreaXZ(t);
    }
    const glm::vec2 size = whole.hi - whole.lo;
    if (!cover || area < size.x * size.y * (1.0f - 1e-3f)) {
        return std::nullopt;
    }
    // Base triangles first, markings above the face after them.
    std::vector<std::array<MeshVertex, 3>> triangles(mesh.vertices.size() / 3);
    std::copy_n(mesh.vertices.begin(), triangles.size() * 3, &triangles.front()[0]);
    const float top = cover->height + kLevel;
    const auto marks = std::stable_partition(
        triangles.begin(), triangles.end(), [top](const std::array<MeshVertex, 3>& t) {
            return std::all_of(t.begin(), t.end(),
                               [top](const MeshVertex& v) { return v.position.y <= top; });
        });
    std::copy_n(&triangles.front()[0], triangles.size() * 3, mesh.vertices.begin());
    cover->baseVertices = static_cast<int>(marks - triangles.begin()) * 3;
    return cover;
}

std::optional<float> GroundCover::Fills(const glm::mat4& model,
                                        const glm::mat4& viewProjection) const {
    const std::array<glm::vec3, 4> face = {glm::vec3(model * glm::vec4(lo.x, height, lo.y, 1.0f)),
                                           glm::vec3(model * glm::vec4(hi.x, height, lo.y, 1.0f)),
                                           glm::vec3(model * glm::vec4(hi.x, height, hi.y, 1.0f)),
                                           glm::vec3(model * glm::vec4(lo.x, height, hi.y, 1.0f))};
    const float y = face[0].y;
    for (const glm::vec3& corner : face) {
        if (std::abs(corner.y - y) > kLevel) {
            return std::nullopt;  // tilted
        }
    }
    const glm::mat4 unproject = glm::inverse(viewProjection);
    auto at = [&unproject](float x, float y, float z) {
        const glm::vec4 p = unproject * glm::vec4(x, y, z, 1.0f);
        return glm::vec3(p) / p.w;
    };
    // Every picture corner's ray meets the face between the near and far planes; the face
    // and the picture are both convex, so then every pixel's ray does.
    for (const glm::vec2 corner :
         {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        const glm::vec3 near = at(corner.x, corner.y, -1.0f);
        const glm::vec3 far = at(corner.x, corner.y, 1.0f);
        if (!(near.y > y && far.y <= y)) {
            return std::nullopt;
        }
        const float t = (near.y - y) / (near.y - far.y);
        if (!Inside(face, near + (far - near) * t)) {
            return std::nullopt;
        }
    }
    return y;
}

}  // namespace engine
