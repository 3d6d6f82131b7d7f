// Filled shapes only look inside their bounding box and the clip: both must lose nothing of the
// shape and touch nothing outside the clip.
#include "engine/assets/Shapes.h"

#include <gtest/gtest.h>

namespace {

using engine::Image;
using engine::Shape;
using engine::Shapes;

// The same shape, but filled by looking at every pixel of the image.
Shape Unbounded(Shape s) {
    s.lo = glm::vec2(-1000.0f);
    s.hi = glm::vec2(1000.0f);
    return s;
}

TEST(Shapes, BoundingBoxesHoldTheWholeShapeWithItsSoftEdge) {
    const struct {
        const char* name;
        Shape shape;
    } cases[] = {
        {"circle", Shapes::Circle({20.3f, 30.7f}, 11.2f)},
        {"ellipse", Shapes::Ellipse({32, 30}, {25.5f, 6.2f})},
        {"round box", Shapes::RoundBox({30, 30}, {17.5f, 9.3f}, 4)},
        {"segment", Shapes::Segment({5, 50}, {55, 12}, 3.3f)},
        {"path", Shapes::Path({{5, 5}, {40, 20}, {12, 55}}, 2.4f)},
        {"polygon", Shapes::Polygon({{10, 8}, {55, 20}, {30, 28}, {40, 58}})},
        {"star", Shapes::Star({32, 32}, 24.5f, 9, 6)},
        {"grown", Shapes::Grow(Shapes::Circle({30, 30}, 10), 6.5f)},
        {"outline", Shapes::Outline(Shapes::RoundBox({30, 30}, {20, 14}, 3), 5.5f)},
        {"union",
         Shapes::Union({Shapes::Circle({12, 12}, 7), Shapes::Segment({30, 30}, {58, 50}, 4)})},
    };
    for (const auto& c : cases) {
        Image bounded(64, 64);
        Image everywhere(64, 64);
        Shapes::Fill(bounded, c.shape, {0.2f, 0.6f, 0.9f, 1.0f});
        Shapes::Fill(everywhere, Unbounded(c.shape), {0.2f, 0.6f, 0.9f, 1.0f});
        EXPECT_EQ(bounded.rgba, everywhere.rgba) << c.name;
    }
}

TEST(Shapes, FillStaysInsideTheClipAndBlendsSoftEdges) {
    Image image(40, 40);
    Shapes::Fill(image, Shapes::Circle({20, 20}, 15), {1, 0, 0, 1}, {10, 5, 25, 40});
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (x < 10 || x >= 25 || y < 5) {
                EXPECT_EQ(image.At(x, y)[3], 0) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(image.At(20, 20)[3], 255);
    EXPECT_EQ(image.At(20, 20)[0], 255);
    // The edge pixel at the top of the circle is partly covered.
    const int edge = image.At(20, 5)[3];
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
}

}  // namespace
