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

// Whether `p` lies inside the convex quad `q` (corners in order either way round).
bool Inside(const std::array<glm::vec2, 4>& q, glm::vec2 p) {
    int positive = 0;
    int negative = 0;
    for (std::size_t i = 0; i < q.size(); ++i) {
        const glm::vec2 a = q[i];
        const glm::vec2 b = q[(i + 1) % q.size()];
        const float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        positive += side > 0.0f;
        negative += side < 0.0f;
    }
    return positive == 0 || negative == 0;
}

// The part of the convex polygon `polygon` where `side` is not negative (side is linear).
template <class Point, class Side>
std::vector<Point> Clip(const std::vector<Point>& polygon, Side side) {
    std::vector<Point> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        const float sa = side(a);
        const float sb = side(b);
        if (sa >= 0.0f) {
            kept.push_back(a);
        }
        if ((sa >= 0.0f) != (sb >= 0.0f)) {
            kept.push_back(a + (b - a) * (sa / (sa - sb)));
        }
    }
    return kept;
}

// Twice the signed area of a polygon in device coordinates: positive anticlockwise.
float Area2(const std::vector<glm::vec2>& polygon) {
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return area;
}

// The face's corners in clip space cut to the near and far planes, then in device
// coordinates, anticlockwise.
std::vector<glm::vec2> Projected(const std::array<glm::vec3, 4>& face,
                                 const glm::mat4& viewProjection) {
    std::vector<glm::vec4> clip;
    for (const glm::vec3& corner : face) {
        clip.push_back(viewProjection * glm::vec4(corner, 1.0f));
    }
    clip = Clip(clip, [](const glm::vec4& p) { return p.w + p.z; });
    clip = Clip(clip, [](const glm::vec4& p) { return p.w - p.z; });
    std::vector<glm::vec2> device;
    for (const glm::vec4& p : clip) {
        if (p.w <= 0.0f) {
            return {};
        }
        device.push_back(glm::vec2(p) / p.w);
    }
    if (Area2(device) < 0.0f) {
        std::reverse(device.begin(), device.end());
    }
    return device;
}

// The picture square minus the convex anticlockwise polygon `face`, as convex pieces (each
// outside one of its edges and inside the ones before), fanned into triangles; the area left
// to the face is returned in `covered`. Pieces thinner than a pixel's quarter are dropped.
std::vector<glm::vec2> Rest(const std::vector<glm::vec2>& face, float& covered) {
    constexpr float kSliver = 2e-6f;  // twice the area of a quarter pixel of a phone screen
    std::vector<glm::vec2> rest = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::vector<glm::vec2> triangles;
    for (std::size_t i = 0; i < face.size() && !rest.empty(); ++i) {
        const glm::vec2 a = face[i];
        const glm::vec2 b = face[(i + 1) % face.size()];
        auto left = [a, b](glm::vec2 p) {
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        const std::vector<glm::vec2> piece = Clip(rest, [&](glm::vec2 p) { return -left(p); });
        rest = Clip(rest, left);
        if (piece.size() < 3 || Area2(piece) < kSliver) {
            continue;
        }
        for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
            triangles.insert(triangles.end(), {piece[0], piece[k], piece[k + 1]});
        }
    }
    covered = rest.size() < 3 ? 0.0f : Area2(rest) * 0.5f;
    return triangles;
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

bool GroundCover::Sight::Over(glm::vec2 at) const {
    return Inside(corners, at);
}

std::optional<GroundCover::Sight> GroundCover::Covers(const glm::mat4& model,
                                                      const glm::mat4& viewProjection,
                                                      const glm::vec3& eye) const {
    const std::array<glm::vec3, 4> face = {glm::vec3(model * glm::vec4(lo.x, height, lo.y, 1.0f)),
                                           glm::vec3(model * glm::vec4(hi.x, height, lo.y, 1.0f)),
                                           glm::vec3(model * glm::vec4(hi.x, height, hi.y, 1.0f)),
                                           glm::vec3(model * glm::vec4(lo.x, height, hi.y, 1.0f))};
    Sight sight;
    sight.height = face[0].y;
    for (std::size_t i = 0; i < face.size(); ++i) {
        if (std::abs(face[i].y - sight.height) > kLevel) {
            return std::nullopt;  // tilted
        }
        sight.corners[i] = {face[i].x, face[i].z};
    }
    // The whole near plane above the face: no ray meets it before the near plane (which
    // would show what lies under it), and it is seen from above.
    const glm::mat4 unproject = glm::inverse(viewProjection);
    for (const glm::vec2 corner :
         {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        const glm::vec4 near = unproject * glm::vec4(corner, -1.0f, 1.0f);
        if (!(near.y / near.w > sight.height)) {
            return std::nullopt;
        }
    }
    const std::vector<glm::vec2> shown = Projected(face, viewProjection);
    if (shown.size() < 3) {
        return std::nullopt;
    }
    float covered = 0.0f;
    sight.sky = Rest(shown, covered);
    // Beside the face, only an eye over it keeps what lies under it out of sight; and the
    // rest must be the smaller part, or drawing it costs more than the face saves.
    const bool over = eye.y > sight.height && sight.Over({eye.x, eye.z});
    if (!sight.sky.empty() && (!over || covered < 2.0f)) {
        return std::nullopt;
    }
    return sight;
}

}  // namespace engine
