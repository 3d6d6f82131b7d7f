// Which ground face can stand in for the clear colour: one colour spanning the whole model,
// markings kept after it, and only while every pixel of the picture looks onto it.
// The renderer is built only with the desktop backends.
#ifdef RUVA_HAS_DESKTOP
#include "engine/render/GroundCover.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using engine::GroundCover;
using engine::MeshData;

constexpr glm::vec4 kLawn(0.3f, 0.8f, 0.3f, 1.0f);
constexpr glm::vec4 kPatch(0.2f, 0.6f, 0.2f, 1.0f);

MeshData Lawn() {
    MeshData m;
    m.TopQuad({0.2f, 0.08f, 0.1f}, {0.2f, 0.2f}, kPatch);  // a marking, added first
    return m.Slab({0, -0.1f, 0}, {1, 0.2f, 1}, kLawn);
}

TEST(GroundCover, IsTheTopFaceSpanningTheModelWithItsMarkingsAfterIt) {
    MeshData lawn = Lawn();
    const auto cover = GroundCover::Of(lawn);
    ASSERT_TRUE(cover.has_value());
    EXPECT_FLOAT_EQ(cover->height, 0.0f);
    EXPECT_EQ(cover->color, kLawn);
    EXPECT_EQ(cover->lo, glm::vec2(-0.5f));
    EXPECT_EQ(cover->hi, glm::vec2(0.5f));
    ASSERT_EQ(cover->baseVertices, 30);  // the slab's top and four sides
    ASSERT_EQ(lawn.vertices.size(), 36u);
    for (std::size_t i = 0; i < lawn.vertices.size(); ++i) {
        EXPECT_EQ(lawn.vertices[i].color, i < 30 ? kLawn : kPatch) << i;
    }
}

TEST(GroundCover, NoneWithoutOneFaceOfOneColourOverTheWholeModel) {
    struct Case {
        const char* what;
        MeshData mesh;
    };
    MeshData halves;
    halves.TopQuad({-0.25f, 0, 0}, {0.5f, 1}, kLawn).TopQuad({0.25f, 0, 0}, {0.5f, 1}, kLawn);
    MeshData twoColours;
    twoColours.Triangle({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, kLawn)
        .Triangle({-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, kPatch);
    MeshData halfCovered;
    halfCovered.Triangle({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, kLawn);
    MeshData facingDown;
    facingDown.Quad({-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, kLawn);
    Case cases[] = {{"two halves side by side", halves},
                    {"two colours", twoColours},
                    {"one triangle of a square", halfCovered},
                    {"facing down", facingDown}};
    for (Case& c : cases) {
        EXPECT_FALSE(GroundCover::Of(c.mesh).has_value()) << c.what;
    }
}

TEST(GroundCover, FillsThePictureOnlyWhenEveryPixelLooksOntoIt) {
    MeshData lawn = Lawn();
    const GroundCover cover = *GroundCover::Of(lawn);
    // A lawn 100 x 100 whose face lies at y = 2.
    const glm::mat4 placed = glm::scale(glm::translate(glm::mat4(1.0f), {0, 2, 0}), {100, 1, 100});
    auto camera = [&](glm::vec3 eye, glm::vec3 at, float far = 200.0f) {
        const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(50.0f), 0.6f, 0.3f, far);
        const bool steep = std::abs(glm::normalize(at - eye).y) > 0.9f;
        return projection * glm::lookAtLH(eye, at, steep ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    };
    const glm::mat4 down = camera({0, 30, 0}, {0, 0, 0.01f});
    struct Case {
        const char* what;
        glm::mat4 model;
        glm::mat4 view;
        bool fills;
    } cases[] = {
        {"looking down over the middle", placed, down, true},
        {"an edge in view", placed, camera({45, 30, 0}, {45, 0, 0.01f}), false},
        {"the horizon in view", placed, camera({0, 5, 0}, {0, 4, 10}), false},
        {"from below", placed, camera({0, -10, 0}, {0, 0, 0.01f}), false},
        {"beyond the far plane", placed, camera({0, 30, 0}, {0, 0, 0.01f}, 20.0f), false},
        {"tilted", glm::rotate(placed, 0.2f, glm::vec3(1, 0, 0)), down, false},
    };
    for (const Case& c : cases) {
        const auto height = cover.Fills(c.model, c.view);
        EXPECT_EQ(height.has_value(), c.fills) << c.what;
        if (height) {
            EXPECT_NEAR(*height, 2.0f, 1e-4f) << c.what;
        }
    }
}

}  // namespace

#endif
