// The procedural models: every model the game names exists, is a sane low-poly mesh, and
// unknown names fall back to the cube.
#ifdef RUVA_HAS_DESKTOP
#include "engine/render/MeshLibrary.h"

#include <gtest/gtest.h>

namespace {

using engine::MeshLibrary;

// The first test checks each of these names, and the last one takes their number, 27, as the least
// the library may list. A name added here raises both demands.
const char* const kNames[] = {
    "cube", "road",   "kerb",    "pavement", "grass",    "house",  "tree",  "fence", "water",
    "door", "button", "jumppad", "key",      "coin",     "bonus",  "item",  "exit",  "trap",
    "fire", "stone",  "hero",    "heroRich", "heroJack", "person", "enemy", "golem", "flag"};

TEST(MeshLibrary, EveryModelIsALowPolyMeshWithUnitNormals) {
    for (const char* name : kNames) {
        const engine::MeshData* mesh = MeshLibrary::Find(name);
        // Stops the test before the pointer is used, so models later in the list stay unchecked
        // until this one is found.
        ASSERT_NE(mesh, nullptr) << name;
        // Vertices are a plain triangle list without indices: three in a row make one triangle.
        EXPECT_EQ(mesh->vertices.size() % 3, 0u) << name;
        EXPECT_GE(mesh->triangleCount(), 10u) << name;  // a ground slab shows five faces
        EXPECT_LE(mesh->triangleCount(), 1500u) << name;
        for (const auto& v : mesh->vertices) {
            ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f) << name;
            ASSERT_GE(v.color.a, 0.0f) << name;
            ASSERT_LE(v.color.a, 1.0f) << name;
        }
    }
}

TEST(MeshLibrary, GroundTilesTopOutAtZeroAndObjectsStandOnIt) {
    auto bounds = [](const char* name) {
        // Starts inside out, so the first vertex replaces both corners. A mesh with no vertices
        // would keep these values and fail the height checks.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : MeshLibrary::Get(name).vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return std::pair{lo, hi};
    };
    for (const char* tile : {"road", "kerb", "pavement", "grass", "water"}) {
        auto [lo, hi] = bounds(tile);
        EXPECT_GE(hi.y, 0.0f) << tile;
        EXPECT_LE(hi.y, 0.1f) << tile;
        // Exactly one unit each way lets tiles set at whole-number positions meet without gaps or
        // overlap.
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
    const auto& rich = MeshLibrary::Get("heroRich").vertices;
    const auto& jack = MeshLibrary::Get("heroJack").vertices;
    // Different sizes settle it and skip the loop, so jack is never indexed past its end. With
    // equal sizes only colours are compared, not positions.
    bool differ = rich.size() != jack.size();
    for (std::size_t i = 0; !differ && i < rich.size(); ++i) {
        differ = rich[i].color != jack[i].color;
    }
    EXPECT_TRUE(differ);
    // Clothes take the tint, faces keep their colour.
    bool tinted = false, kept = false;
    for (const auto& v : MeshLibrary::Get("person").vertices) {
        tinted = tinted || v.color.a == 1.0f;
        kept = kept || v.color.a == 0.0f;
    }
    EXPECT_TRUE(tinted && kept);
}

TEST(MeshLibrary, UnknownNamesGetTheCube) {
    EXPECT_EQ(MeshLibrary::Find("noSuchModel"), nullptr);
    // Compares addresses: the fallback must be the library's own cube, not an equal copy.
    EXPECT_EQ(&MeshLibrary::Get("noSuchModel"), MeshLibrary::Find("cube"));
    EXPECT_GE(MeshLibrary::Names().size(), std::size(kNames));
}

// The renderer culls back faces, so every face of a closed shape must wind outwards.
TEST(MeshData, ClosedShapesWindEveryFaceOutwards) {
    // Each shape is built around this point, the cylinders and the roof lowered by half their
    // height, so it lies inside all of them.
    const glm::vec3 c(0.3f, 0.5f, -0.2f);
    const glm::vec4 white(1.0f);
    struct Shape {
        const char* name;
        engine::MeshData mesh;
    } shapes[] = {
        {"box", engine::MeshData().Box(c, {1, 2, 0.5f}, white)},
        {"prism", engine::MeshData().Cylinder(c - glm::vec3(0, 0.5f, 0), 0.5f, 0.3f, 1, 7, white)},
        {"cone", engine::MeshData().Cylinder(c - glm::vec3(0, 0.5f, 0), 0.5f, 0.0f, 1, 6, white)},
        {"sphere", engine::MeshData().Sphere(c, 0.7f, white, 4, 8)},
        {"roof", engine::MeshData().Roof(c - glm::vec3(0, 0.25f, 0), {1, 0.5f, 1}, white)},
    };
    for (const auto& [name, mesh] : shapes) {
        const auto& v = mesh.vertices;
        for (std::size_t i = 0; i < v.size(); i += 3) {
            // The winding gives the direction: corners (0,0,0), (0,0,1), (1,0,0) yield (0,1,0), a
            // face looking up.
            const glm::vec3 n =
                glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position);
            if (glm::length(n) < 1e-6f) {
                continue;  // degenerate sliver at a pole
            }
            const glm::vec3 centroid =
                (v[i].position + v[i + 1].position + v[i + 2].position) / 3.0f;
            // From an inside point of a convex shape, the way to any face's centroid leads
            // outwards, so an outward normal gives a positive product.
            ASSERT_GT(glm::dot(n, centroid - c), 0.0f) << name << " triangle " << i / 3;
            // The stored normal may lean about 8 degrees from the face at most, which rules out
            // normals smoothed across wide facets.
            ASSERT_GT(glm::dot(glm::normalize(n), v[i].normal), 0.99f) << name;
        }
    }
}

}  // namespace
#endif
