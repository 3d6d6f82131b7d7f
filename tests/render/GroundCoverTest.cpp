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

// A camera looking from `eye` at `at`: its matrix and its position.
struct Camera {
    glm::mat4 viewProjection;
    glm::vec3 eye;

    Camera(glm::vec3 from, glm::vec3 at, float far = 200.0f) : eye(from) {
        const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(50.0f), 0.6f, 0.3f, far);
        const bool steep = std::abs(glm::normalize(at - from).y) > 0.9f;
        viewProjection =
            projection * glm::lookAtLH(from, at, steep ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    }

    // Whether the ray through device point `p` meets the square face |x|, |z| <= half at
    // height `y` between the near and far planes.
    bool Meets(glm::vec2 p, float y, float half) const {
        const glm::mat4 unproject = glm::inverse(viewProjection);
        const glm::vec4 n = unproject * glm::vec4(p, -1.0f, 1.0f);
        const glm::vec4 f = unproject * glm::vec4(p, 1.0f, 1.0f);
        const glm::vec3 near = glm::vec3(n) / n.w;
        const glm::vec3 far = glm::vec3(f) / f.w;
        if (!(near.y > y && far.y <= y)) {
            return false;
        }
        const glm::vec3 hit = near + (far - near) * ((near.y - y) / (near.y - far.y));
        return std::abs(hit.x) <= half && std::abs(hit.z) <= half;
    }
};

// How many of the triangles (three corners each) hold `p`.
int Holding(const std::vector<glm::vec2>& triangles, glm::vec2 p) {
    int holding = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        float sides[3];
        for (std::size_t k = 0; k < 3; ++k) {
            const glm::vec2 a = triangles[i + k];
            const glm::vec2 b = triangles[i + (k + 1) % 3];
            sides[k] = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        }
        const bool left = sides[0] >= 0 && sides[1] >= 0 && sides[2] >= 0;
        const bool right = sides[0] <= 0 && sides[1] <= 0 && sides[2] <= 0;
        holding += left || right ? 1 : 0;
    }
    return holding;
}

TEST(GroundCover, CoversThePictureWhenEveryPixelLooksOntoItOrOntoTheSkyBesideIt) {
    MeshData lawn = Lawn();
    const GroundCover cover = *GroundCover::Of(lawn);
    // A lawn 100 x 100 whose face lies at y = 2.
    const glm::mat4 placed = glm::scale(glm::translate(glm::mat4(1.0f), {0, 2, 0}), {100, 1, 100});
    const Camera down({0, 30, 0}, {0, 0, 0.01f});
    enum Seen { kNone, kFills, kSkyBeside };
    struct Case {
        const char* what;
        glm::mat4 model;
        Camera camera;
        Seen seen;
    } cases[] = {
        {"looking down over the middle", placed, down, kFills},
        {"an edge in view", placed, Camera({45, 30, 0}, {45, 0, 0.01f}), kSkyBeside},
        {"the far edge in view", placed, Camera({0, 5, 0}, {0, 3, 10}), kSkyBeside},
        {"the far edge beyond the far plane", placed, Camera({0, 5, 0}, {0, 3, 10}, 30.0f),
         kSkyBeside},
        {"more sky than face", placed, Camera({0, 5, 0}, {0, 5, 10}), kNone},
        {"an edge in view from beside the face", placed, Camera({55, 30, 0}, {45, 0, 0.01f}),
         kNone},
        {"from below", placed, Camera({0, -10, 0}, {0, 0, 0.01f}), kNone},
        {"beyond the far plane", placed, Camera({0, 30, 0}, {0, 0, 0.01f}, 20.0f), kNone},
        {"tilted", glm::rotate(placed, 0.2f, glm::vec3(1, 0, 0)), down, kNone},
    };
    for (const Case& c : cases) {
        const auto sight = cover.Covers(c.model, c.camera.viewProjection, c.camera.eye);
        const Seen seen = !sight ? kNone : sight->sky.empty() ? kFills : kSkyBeside;
        ASSERT_EQ(seen, c.seen) << c.what;
        if (!sight) {
            continue;
        }
        EXPECT_NEAR(sight->height, 2.0f, 1e-4f) << c.what;
        // The sky is exactly where a ray misses the face, each point under one triangle.
        int wrong = 0;
        for (int i = 0; i < 40; ++i) {
            for (int k = 0; k < 40; ++k) {
                const glm::vec2 p(-1.0f + (i + 0.37f) / 20.0f, -1.0f + (k + 0.61f) / 20.0f);
                wrong += Holding(sight->sky, p) != (c.camera.Meets(p, 2.0f, 50.0f) ? 0 : 1);
            }
        }
        EXPECT_EQ(wrong, 0) << c.what;
    }
}

TEST(GroundCover, KnowsWhatLiesOverItsFace) {
    MeshData lawn = Lawn();
    const GroundCover cover = *GroundCover::Of(lawn);
    // Turned a quarter round y and moved: the face spans x in [5, 7] and z in [-2, 2].
    const glm::mat4 placed = glm::scale(
        glm::rotate(glm::translate(glm::mat4(1.0f), {6, 0, 0}), 1.5708f, {0, 1, 0}), {4, 1, 2});
    const Camera above({6, 1.5f, 0}, {6, 0, 0.01f});
    const auto sight = cover.Covers(placed, above.viewProjection, above.eye);
    ASSERT_TRUE(sight.has_value());
    for (const auto& [at, over] : {std::pair{glm::vec2(6, 0), true},
                                   {glm::vec2(6.9f, 1.9f), true},
                                   {glm::vec2(5.1f, -1.9f), true},
                                   {glm::vec2(7.1f, 0), false},
                                   {glm::vec2(6, 2.1f), false},
                                   {glm::vec2(0, 0), false}}) {
        EXPECT_EQ(sight->Over(at), over) << at.x << "," << at.y;
    }
}

}  // namespace

#endif
