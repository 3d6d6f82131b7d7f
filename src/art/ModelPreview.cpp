/*
 * Draws a mesh on the CPU: its vertices are turned into view space, fitted to a square picture and
 * filled triangle by triangle against a depth buffer. There is no perspective divide, so a part's
 * drawn size does not depend on its distance. Larger view z is nearer, and both the buffer's
 * starting value and the test against it rest on that. Coverage reads back the alpha that the fill
 * sets.
 */
#include "art/ModelPreview.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace art {
namespace {

// The level camera's side of things: from +x, up high, turned a little so the sides show.
const glm::mat4 kView =
    glm::lookAt(glm::vec3(1.0f, 1.0f, 0.35f), glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
// Held in the mesh's own space, like the normals it is dotted with, so turning kView leaves the
// shading alone.
const glm::vec3 kLight = glm::normalize(glm::vec3(0.6f, 1.0f, 0.4f));

struct Fit {
    glm::vec2 lo;
    float scale;
};

Fit FitInto(const std::vector<glm::vec3>& points, int size) {
    glm::vec2 lo(std::numeric_limits<float>::max());
    glm::vec2 hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& p : points) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    // A model seen edge-on, or a single point, has no span on an axis; the floor keeps the scale
    // finite.
    const glm::vec2 span = glm::max(hi - lo, glm::vec2(1e-4f));
    const float scale = static_cast<float>(size) * 0.88f / std::max(span.x, span.y);
    const glm::vec2 margin = (glm::vec2(static_cast<float>(size)) - span * scale) * 0.5f;
    // With size 100 and a 2 x 1 span, scale is 44 and the margin (6, 28) pixels. Dividing by scale
    // turns it into view units, as `lo` is subtracted before scaling.
    return {lo - margin / scale, scale};
}

// The triangle's colour lit, rasterised into `picture` where it is nearer than `depth`.
void Fill(engine::Image& picture, std::vector<float>& depth, const glm::vec3 (&p)[3],
          const glm::vec4& color) {
    const glm::vec2 lo = glm::max(
        glm::min(glm::min(glm::vec2(p[0]), glm::vec2(p[1])), glm::vec2(p[2])), glm::vec2(0.0f));
    const glm::vec2 hi =
        glm::min(glm::max(glm::max(glm::vec2(p[0]), glm::vec2(p[1])), glm::vec2(p[2])),
                 glm::vec2(picture.width - 1, picture.height - 1));
    // Twice the signed area. Dividing the weights by it, sign included, makes them positive inside
    // for either winding, so no face is culled.
    const float area =
        (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (std::abs(area) < 1e-6f) {
        return;
    }
    for (int y = static_cast<int>(lo.y); y <= static_cast<int>(hi.y); ++y) {
        for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x) {
            const glm::vec2 c(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float w0 =
                ((p[1].x - c.x) * (p[2].y - c.y) - (p[2].x - c.x) * (p[1].y - c.y)) / area;
            const float w1 =
                ((p[2].x - c.x) * (p[0].y - c.y) - (p[0].x - c.x) * (p[2].y - c.y)) / area;
            const float w2 = 1.0f - w0 - w1;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) {
                continue;
            }
            const float z = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
            float& nearest = depth[static_cast<std::size_t>(y) * picture.width + x];
            if (z > nearest) {
                nearest = z;
                std::uint8_t* px = picture.At(x, y);
                for (int k = 0; k < 3; ++k) {
                    px[k] = static_cast<std::uint8_t>(std::clamp(color[k], 0.0f, 1.0f) * 255.0f);
                }
                px[3] = 255;
            }
        }
    }
}

}  // namespace

engine::Image ModelPreview::Draw(const engine::MeshData& mesh, int size) {
    engine::Image picture(size, size);
    std::vector<glm::vec3> seen;
    seen.reserve(mesh.vertices.size());
    for (const engine::MeshVertex& v : mesh.vertices) {
        seen.push_back(glm::vec3(kView * glm::vec4(v.position, 1.0f)));
    }
    // Without points FitInto would return its starting extremes.
    if (seen.empty()) {
        return picture;
    }
    const Fit fit = FitInto(seen, size);
    std::vector<float> depth(static_cast<std::size_t>(size) * size,
                             std::numeric_limits<float>::lowest());
    // Three vertices in a row are one triangle; one or two left over are not drawn, though they
    // count in the fit.
    for (std::size_t i = 0; i + 2 < seen.size(); i += 3) {
        glm::vec3 p[3];
        for (int k = 0; k < 3; ++k) {
            const glm::vec2 at = (glm::vec2(seen[i + k]) - fit.lo) * fit.scale;
            // The town's +z runs to the right on the level's screen.
            p[k] = {static_cast<float>(size) - at.x, static_cast<float>(size) - at.y,
                    seen[i + k].z};
        }
        // The first vertex's normal and colour serve the whole face. Light runs from 0.55, facing
        // away, to 1.0.
        const engine::MeshVertex& v = mesh.vertices[i];
        const float light = 0.55f + 0.45f * std::max(glm::dot(v.normal, kLight), 0.0f);
        Fill(picture, depth, p, glm::vec4(glm::vec3(v.color) * light, 1.0f));
    }
    return picture;
}

double ModelPreview::Coverage(const engine::Image& picture) {
    long covered = 0;
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) {
        covered += picture.rgba[i] > 0 ? 1 : 0;
    }
    return picture.empty() ? 0.0
                           : static_cast<double>(covered) /
                                 (static_cast<double>(picture.width) * picture.height);
}

}  // namespace art
