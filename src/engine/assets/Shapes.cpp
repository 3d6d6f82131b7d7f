/*
 * Describes shapes as distance functions and turns them into pixels. The basic makers pair a
 * function with its bounding box, Union, Grow and Outline wrap the functions of other shapes, and
 * Fill samples the result at pixel centres inside the box. The functions hold their own copies of
 * points and parts, so a Shape outlives the arguments it was made from. A wrapper has to adjust
 * the box along with the distance, or Fill would cut the shape off.
 */
#include "engine/assets/Shapes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Slack round each box: the ellipse distance is only close to exact near its edge.
constexpr float kSoft = 1.0f;

// h is how far along the line the nearest point lies, held to its ends. From (0,0) to (10,0),
// point (13,4) gives 1.3, clamped to 1, and a distance of 5. The ends must differ, as their
// squared distance is the divisor.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 pa = p - a;
    const glm::vec2 ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

// What blending an opaque colour at full coverage gives, without the blending.
void Put(std::uint8_t* pixel, const glm::vec4& color) {
    for (int c = 0; c < 3; ++c) {
        pixel[c] = static_cast<std::uint8_t>(std::clamp(color[c], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    pixel[3] = 255;
}

// The box spans the points and is widened by `r`; at least one point is needed.
Shape Bounded(std::function<float(glm::vec2)> d, const std::vector<glm::vec2>& points, float r) {
    glm::vec2 lo = points.front();
    glm::vec2 hi = points.front();
    for (const glm::vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {std::move(d), lo - r, hi + r};
}

}  // namespace

Shape Shapes::Circle(glm::vec2 c, float r) {
    return {[=](glm::vec2 p) { return glm::length(p - c) - r; }, c - r, c + r};
}

// Scales the distance by its rate of change, since an ellipse has no simple exact formula. It is
// zero right on the edge. At the centre k1 is 0, so the smaller radius stands in for the division.
Shape Shapes::Ellipse(glm::vec2 c, glm::vec2 radii) {
    const auto d = [=](glm::vec2 p) {
        const glm::vec2 q = p - c;
        const float k0 = glm::length(q / radii);
        const float k1 = glm::length(q / (radii * radii));
        return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
    };
    return {d, c - radii, c + radii};
}

Shape Shapes::RoundBox(glm::vec2 c, glm::vec2 half, float r) {
    const auto d = [=](glm::vec2 p) {
        // q is measured from the centre of the corner's arc. With half 10 and r 4, the square
        // corner has q (4,4) and distance 5.66 - 4 = 1.66, so it falls outside.
        const glm::vec2 q = glm::abs(p - c) - half + r;
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
    return {d, c - half, c + half};
}

Shape Shapes::Segment(glm::vec2 a, glm::vec2 b, float r) {
    return Bounded([=](glm::vec2 p) { return SegmentDistance(p, a, b) - r; }, {a, b}, r);
}

// Taking the nearest segment makes one shape of the line, so a translucent colour is not blended
// twice at the joints.
Shape Shapes::Path(std::vector<glm::vec2> points, float r) {
    const auto d = [=](glm::vec2 p) {
        float best = glm::length(p - points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            best = std::min(best, SegmentDistance(p, points[i - 1], points[i]));
        }
        return best - r;
    };
    return Bounded(d, points, r);
}

Shape Shapes::Polygon(std::vector<glm::vec2> v) {
    const auto d = [v](glm::vec2 p) {
        float d = glm::dot(p - v[0], p - v[0]);
        float s = 1.0f;
        // j trails i by one and starts at the last corner, which closes the outline. Distances
        // stay squared until the single root at the end.
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const glm::vec2 e = v[j] - v[i];
            const glm::vec2 w = p - v[i];
            const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
            d = std::min(d, glm::dot(b, b));
            const bool c1 = p.y >= v[i].y;
            const bool c2 = p.y < v[j].y;
            const bool c3 = e.x * w.y > e.y * w.x;
            // Flips the sign for each edge crossed by a ray from the point towards +x; an odd
            // number of crossings means inside. Pairing >= with < stops a corner at the point's
            // own height from being counted for both edges it joins.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                s = -s;
            }
        }
        return s * std::sqrt(d);
    };
    return Bounded(d, v, 0.0f);
}

// Corners alternate between the two radii, starting at -90 degrees, which is up because rows run
// from the top. Five points make ten corners 36 degrees apart.
Shape Shapes::Star(glm::vec2 c, float outer, float inner, int points) {
    std::vector<glm::vec2> v;
    for (int i = 0; i < 2 * points; ++i) {
        const float a = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(points) -
                        glm::half_pi<float>();
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return Polygon(std::move(v));
}

// Needs at least one part. The box is gathered first because the parts are then moved into the
// distance function.
Shape Shapes::Union(std::vector<Shape> parts) {
    Shape all{nullptr, parts.front().lo, parts.front().hi};
    for (const Shape& part : parts) {
        all.lo = glm::min(all.lo, part.lo);
        all.hi = glm::max(all.hi, part.hi);
    }
    all.distance = [parts = std::move(parts)](glm::vec2 p) {
        float d = parts.front().distance(p);
        for (const Shape& part : parts) {
            d = std::min(d, part.distance(p));
        }
        return d;
    };
    return all;
}

Shape Shapes::Grow(Shape s, float by) {
    return {[d = std::move(s.distance), by](glm::vec2 p) { return d(p) - by; }, s.lo - by,
            s.hi + by};
}

// The absolute value treats both sides of the edge alike: width 4 covers distances from -2 to 2.
Shape Shapes::Outline(Shape s, float width) {
    const float half = width / 2.0f;
    return {[d = std::move(s.distance), half](glm::vec2 p) { return std::abs(d(p)) - half; },
            s.lo - half, s.hi + half};
}

void Shapes::Fill(Image& image, const Shape& shape, const glm::vec4& color,
                  const glm::ivec4& clip) {
    // Intersects the clip, the image and the shape's box; if they do not overlap, the loops run
    // zero times.
    const int x0 = std::max({clip.x, 0, static_cast<int>(std::floor(shape.lo.x - kSoft))});
    const int y0 = std::max({clip.y, 0, static_cast<int>(std::floor(shape.lo.y - kSoft))});
    const int x1 = std::min({clip.z, image.width, static_cast<int>(std::ceil(shape.hi.x + kSoft))});
    const int y1 =
        std::min({clip.w, image.height, static_cast<int>(std::ceil(shape.hi.y + kSoft))});
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float d =
                shape.distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // At half a pixel inside, coverage is full, so an opaque colour can be written
            // directly. Nearer the edge coverage is 0.5 - d: 0.75 at -0.25, 0.5 on the edge,
            // nothing from 0.5 outwards.
            if (d <= -0.5f && color.a >= 1.0f) {
                Put(image.At(x, y), color);
            } else if (d < 0.5f) {
                image.Blend(x, y, color, std::clamp(0.5f - d, 0.0f, 1.0f));
            }
        }
    }
}

}  // namespace engine
