// The procedural models: every model the game names exists, is a sane low-poly mesh, and
// unknown names fall back to the cube.
#include "art/MeshLibrary.h"

#include <gtest/gtest.h>

#include "art/GameArtFixture.h"

namespace {

// Each name here must be registered under exactly this spelling. The list also sets the lower
// bound for the registry's size in the last test.
const char* const kNames[] = {
    "cube", "road",   "kerb",    "pavement", "grass",    "house",  "tree",  "fence", "water",
    "door", "button", "jumppad", "key",      "coin",     "bonus",  "item",  "exit",  "trap",
    "fire", "stone",  "hero",    "heroRich", "heroJack", "person", "enemy", "golem", "flag"};

TEST(MeshLibrary, EveryModelIsALowPolyMeshWithUnitNormals) {
    for (const char* name : kNames) {
        // FindMesh gives null for a missing model, while Mesh would hand back the cube and hide
        // the gap.
        const engine::MeshData* mesh = GameAssets().FindMesh(name);
        ASSERT_NE(mesh, nullptr) << name;
        // Vertices form a plain triangle list, three to a triangle, so a remainder means an
        // incomplete one.
        EXPECT_EQ(mesh->vertices.size() % 3, 0u) << name;
        EXPECT_GE(mesh->triangleCount(), 10u) << name;  // a ground slab shows five faces
        EXPECT_LE(mesh->triangleCount(), 1500u) << name;
        for (const auto& v : mesh->vertices) {
            ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f) << name;
            // Alpha is the share of tint a vertex takes, hence the range 0 to 1.
            ASSERT_GE(v.color.a, 0.0f) << name;
            ASSERT_LE(v.color.a, 1.0f) << name;
        }
    }
}

TEST(MeshLibrary, GroundTilesTopOutAtZeroAndObjectsStandOnIt) {
    auto bounds = [](const char* name) {
        // The box starts inside out, so the first vertex sets both corners.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : GameAssets().Mesh(name).vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return std::pair{lo, hi};
    };
    for (const char* tile : {"road", "kerb", "pavement", "grass", "water"}) {
        auto [lo, hi] = bounds(tile);
        EXPECT_GE(hi.y, 0.0f) << tile;
        EXPECT_LE(hi.y, 0.1f) << tile;
        // Exactly one unit across, such as -0.5 to 0.5, lets tiles laid one unit apart meet
        // without gaps or overlap.
        EXPECT_NEAR(hi.x - lo.x, 1.0f, 1e-4f) << tile;
        EXPECT_NEAR(hi.z - lo.z, 1.0f, 1e-4f) << tile;
    }
    for (const char* thing : {"house", "tree", "hero", "person", "golem", "door"}) {
        auto [lo, hi] = bounds(thing);
        EXPECT_NEAR(lo.y, 0.0f, 1e-4f) << thing;
        EXPECT_GT(hi.y, 0.5f) << thing;
    }
}

TEST(MeshLibrary, HeroesDifferFromEachOtherAndTownspeopleTakeATint) {
    const auto& rich = GameAssets().Mesh("heroRich").vertices;
    const auto& jack = GameAssets().Mesh("heroJack").vertices;
    // Different vertex counts already settle it and skip the loop, which keeps index i valid for
    // both models.
    bool differ = rich.size() != jack.size();
    for (std::size_t i = 0; !differ && i < rich.size(); ++i) {
        differ = rich[i].color != jack[i].color;
    }
    EXPECT_TRUE(differ);
    // Clothes take the tint, faces keep their colour.
    bool tinted = false, kept = false;
    for (const auto& v : GameAssets().Mesh("person").vertices) {
        // Only the exact ends count: a vertex at 0.5 would set neither flag.
        tinted = tinted || v.color.a == 1.0f;
        kept = kept || v.color.a == 0.0f;
    }
    EXPECT_TRUE(tinted && kept);
}

TEST(MeshLibrary, UnknownNamesGetTheCube) {
    EXPECT_EQ(GameAssets().FindMesh("noSuchModel"), nullptr);
    // Comparing addresses shows that the fallback is the registered cube itself, not a copy.
    EXPECT_EQ(&GameAssets().Mesh("noSuchModel"), GameAssets().FindMesh("cube"));
    EXPECT_GE(GameAssets().MeshNames().size(), std::size(kNames));
}

}  // namespace
