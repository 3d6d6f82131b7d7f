// How interface quads are collected into runs: a run knows whether all its quads show their
// texels one for one on the framebuffer's pixels (then sampled without filtering), opaque
// quads keep to runs of their own so they are drawn without blending, and what a later opaque
// quad covers is left out.
#ifdef RUVA_HAS_DESKTOP
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/QuadBatch.h"

namespace {

using engine::GpuTexture;
using engine::QuadBatch;

constexpr glm::vec2 kScreen{384, 640};

GpuTexture Texture(unsigned id, int width, int height, bool opaque = false) {
    GpuTexture texture;
    texture.id = id;
    texture.width = width;
    texture.height = height;
    texture.opaque = opaque;
    return texture;
}

// The quads collected over a screen of `units` drawn into a framebuffer of `pixels`.
class Collected {
public:
    explicit Collected(glm::vec2 pixels = kScreen, glm::vec2 units = kScreen) {
        _batch.Begin(glm::ortho(0.0f, units.x, units.y, 0.0f, -1.0f, 1.0f), true, pixels);
    }
    Collected& Rect(const GpuTexture& texture, glm::vec4 rect, glm::vec4 uv = {0, 0, 1, 1},
                    float alpha = 1.0f) {
        _batch.AddRect(texture, rect, uv, {1, 1, 1, alpha});
        return *this;
    }
    Collected& Corners(const GpuTexture& texture, const glm::vec3 (&corners)[4]) {
        _batch.Add(texture, corners, {0, 0, 1, 1}, glm::vec4(1.0f));
        return *this;
    }
    QuadBatch::QuadList End() { return _batch.End(); }

private:
    QuadBatch _batch;
};

TEST(QuadBatchExact, RunsKnowWhetherTheyAreDrawnTexelForPixel) {
    const GpuTexture icon = Texture(1, 16, 16);
    const GpuTexture atlas = Texture(2, 64, 32);
    const struct {
        const char* what;
        const GpuTexture& texture;
        glm::vec4 rect;
        glm::vec4 uv;
        bool exact;
    } cases[] = {
        {"at its size on whole pixels", icon, {10, 20, 16, 16}, {0, 0, 1, 1}, true},
        {"float error off whole pixels", icon, {10.0002f, 19.9998f, 16, 16}, {0, 0, 1, 1}, true},
        {"mirrored", icon, {10, 20, 16, 16}, {1, 0, 0, 1}, true},
        {"a glyph of an atlas",
         atlas,
         {3, 4, 8, 12},
         {4 / 64.f, 8 / 32.f, 12 / 64.f, 20 / 32.f},
         true},
        {"offset by half a pixel", icon, {10.5f, 20, 16, 16}, {0, 0, 1, 1}, false},
        {"offset by a tenth of a pixel down", icon, {10, 20.1f, 16, 16}, {0, 0, 1, 1}, false},
        {"one pixel wider", icon, {10, 20, 17, 16}, {0, 0, 1, 1}, false},
        {"one pixel shorter", icon, {10, 20, 16, 15}, {0, 0, 1, 1}, false},
        {"half the texture over its whole size", icon, {10, 20, 16, 16}, {0, 0, 0.5f, 1}, false},
        {"half the texture at half the size", icon, {10, 20, 8, 16}, {0, 0, 0.5f, 1}, true},
        {"texels shifted by half a texel", icon, {10, 20, 16, 16}, {0.5f / 16, 0, 1, 1}, false},
    };
    for (const auto& c : cases) {
        QuadBatch::QuadList list = Collected().Rect(c.texture, c.rect, c.uv).End();
        ASSERT_EQ(list.runs.size(), 1u) << c.what;
        EXPECT_EQ(list.runs[0].exact, c.exact) << c.what;
    }
}

TEST(QuadBatchExact, FollowsTheMatrixAndTheFramebuffer) {
    const GpuTexture icon = Texture(1, 16, 16);
    // Turned a quarter round: on whole pixels and as large, but texels run down, not across.
    const glm::vec3 turned[4] = {{26, 20, 0}, {26, 36, 0}, {10, 36, 0}, {10, 20, 0}};
    EXPECT_FALSE(Collected().Corners(icon, turned).End().runs[0].exact) << "rotated";
    const glm::vec3 leaning[4] = {{10, 20, 0}, {26, 21, 0}, {26, 37, 0}, {10, 36, 0}};
    EXPECT_FALSE(Collected().Corners(icon, leaning).End().runs[0].exact) << "sheared";

    const glm::vec2 doubled = kScreen * 2.0f;
    EXPECT_TRUE(Collected(doubled).Rect(Texture(3, 32, 32), {5, 10, 16, 16}).End().runs[0].exact)
        << "half a unit a pixel: a 32-texel picture over 16 units";
    EXPECT_FALSE(Collected(doubled).Rect(icon, {5, 10, 16, 16}).End().runs[0].exact)
        << "the same quad of a 16-texel picture is magnified";
    EXPECT_FALSE(Collected(doubled).Rect(icon, {5.25f, 10, 8, 8}).End().runs[0].exact)
        << "a quarter unit off is half a pixel off";

    QuadBatch world;
    world.Begin(glm::ortho(0.0f, kScreen.x, kScreen.y, 0.0f, -1.0f, 1.0f));
    world.AddRect(icon, {10, 20, 16, 16}, {0, 0, 1, 1}, glm::vec4(1.0f));
    EXPECT_FALSE(world.End().runs[0].exact) << "no framebuffer given: filtered as ever";
}

TEST(QuadBatchExact, OneFilteredQuadMakesItsRunFiltered) {
    const GpuTexture icon = Texture(1, 16, 16);
    QuadBatch::QuadList list =
        Collected().Rect(icon, {0, 0, 16, 16}).Rect(icon, {40, 0, 16, 16}).End();
    ASSERT_EQ(list.runs.size(), 1u);
    EXPECT_TRUE(list.runs[0].exact);
    list = Collected().Rect(icon, {0, 0, 16, 16}).Rect(icon, {40, 0, 32, 32}).End();
    ASSERT_EQ(list.runs.size(), 1u);
    EXPECT_FALSE(list.runs[0].exact) << "the second quad is magnified";
}

TEST(QuadBatchRuns, OpaqueQuadsKeepApartFromSeeThroughOnes) {
    const GpuTexture solid = Texture(1, 16, 16, true);
    // Side by side: the solid ones share a run drawn without blending, the faded one its own.
    QuadBatch::QuadList list = Collected()
                                   .Rect(solid, {0, 0, 16, 16})
                                   .Rect(solid, {20, 0, 16, 16}, {0, 0, 1, 1}, 0.5f)
                                   .Rect(solid, {40, 0, 16, 16})
                                   .End();
    ASSERT_EQ(list.runs.size(), 2u);
    EXPECT_TRUE(list.runs[0].opaque);
    EXPECT_EQ(list.runs[0].vertices.size(), 8u);
    EXPECT_FALSE(list.runs[1].opaque);

    // Over the faded one the last solid quad must come after it, in a run of its own.
    list = Collected()
               .Rect(solid, {0, 0, 16, 16})
               .Rect(solid, {20, 0, 16, 16}, {0, 0, 1, 1}, 0.5f)
               .Rect(solid, {30, 0, 16, 16})
               .End();
    ASSERT_EQ(list.runs.size(), 3u);
    EXPECT_TRUE(list.runs[2].opaque);
    EXPECT_EQ(list.runs[2].vertices[0].position.x, 30.0f);
}

TEST(QuadBatchRuns, PartsUnderALaterOpaqueQuadAreLeftOut) {
    const GpuTexture glass = Texture(1, 16, 16);
    const GpuTexture card = Texture(2, 16, 16, true);
    const GpuTexture icon = Texture(3, 16, 16);
    // A see-through backdrop, an icon wholly under the card, the card, and a label over it.
    const QuadBatch::QuadList list =
        QuadBatch::WithoutHidden(Collected()
                                     .Rect(glass, {0, 0, 200, 200}, {0, 0, 1, 1}, 0.5f)
                                     .Rect(icon, {60, 60, 20, 20})
                                     .Rect(card, {50, 50, 100, 100})
                                     .Rect(glass, {90, 90, 40, 40}, {0, 0, 1, 1}, 0.5f)
                                     .End());
    ASSERT_EQ(list.runs.size(), 3u) << "the icon's run is gone with it";
    const QuadBatch::Run& backdrop = list.runs[0];
    float left = 0.0f;
    for (std::size_t i = 0; i < backdrop.vertices.size(); ++i) {
        const QuadBatch::Vertex& v = backdrop.vertices[i];
        // Sampled where the whole backdrop would be.
        EXPECT_NEAR(v.uv.x, v.position.x / 200.0f, 1e-5f);
        EXPECT_NEAR(v.uv.y, v.position.y / 200.0f, 1e-5f);
        if (i % 4 == 0) {
            const glm::vec3 a = v.position;
            const glm::vec3 c = backdrop.vertices[i + 2].position;
            EXPECT_TRUE(c.x <= 50 || a.x >= 150 || c.y <= 50 || a.y >= 150)
                << "a part at " << a.x << "," << a.y << " lies under the card";
            left += (c.x - a.x) * (c.y - a.y);
        }
    }
    EXPECT_NEAR(left, 200.0f * 200.0f - 100.0f * 100.0f, 1e-2f);
    EXPECT_EQ(list.runs[1].texture, card.id);
    ASSERT_EQ(list.runs[2].vertices.size(), 4u) << "what comes after the card stays whole";
    EXPECT_EQ(list.runs[2].vertices[2].position, glm::vec3(130, 130, 0));

    // Quads drawn in the order added (the world's pictures) are left as they come.
    QuadBatch ordered;
    ordered.Begin(glm::ortho(0.0f, kScreen.x, kScreen.y, 0.0f, -1.0f, 1.0f));
    ordered.AddRect(glass, {0, 0, 200, 200}, {0, 0, 1, 1}, glm::vec4(0.5f));
    ordered.AddRect(card, {50, 50, 100, 100}, {0, 0, 1, 1}, glm::vec4(1.0f));
    EXPECT_EQ(QuadBatch::WithoutHidden(ordered.End()).runs[0].vertices.size(), 4u);
}

}  // namespace

#endif
