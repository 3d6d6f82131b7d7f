// Soft-edged flat shapes for the pictures the game draws in code (icons, faces, comic pages):
// signed distances with a bounding box, filled anti-aliased into an image.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Image.h"

namespace engine {

// A distance in pixels from a point to the shape's edge (negative inside), and a box holding
// every point closer than half a pixel, so filling it never has to look outside.
struct Shape {
    std::function<float(glm::vec2)> distance;
    glm::vec2 lo{0.0f};
    glm::vec2 hi{0.0f};
};

class Shapes {
public:
    static Shape Circle(glm::vec2 c, float r);
    static Shape Ellipse(glm::vec2 c, glm::vec2 radii);
    static Shape RoundBox(glm::vec2 c, glm::vec2 half, float r);
    // A line from a to b with round ends, `r` thick on each side.
    static Shape Segment(glm::vec2 a, glm::vec2 b, float r);
    // A line through all the points (at least two).
    static Shape Path(std::vector<glm::vec2> points, float r);
    // Any simple polygon, convex or not (at least three corners).
    static Shape Polygon(std::vector<glm::vec2> v);
    static Shape Star(glm::vec2 c, float outer, float inner, int points = 5);
    // All the parts as one shape, so an outline goes round the whole and not each part.
    static Shape Union(std::vector<Shape> parts);
    // The shape made fatter (or thinner, for a negative amount) all round.
    static Shape Grow(Shape s, float by);
    // A band `width` wide centred on the shape's edge.
    static Shape Outline(Shape s, float width);

    // Blends `color` over the pixels the shape covers (soft at the edge), only within `clip`
    // (x0, y0, x1, y1 in pixels, end exclusive).
    static void Fill(Image& image, const Shape& shape, const glm::vec4& color,
                     const glm::ivec4& clip);
    static void Fill(Image& image, const Shape& shape, const glm::vec4& color) {
        Fill(image, shape, color, {0, 0, image.width, image.height});
    }
};

}  // namespace engine
