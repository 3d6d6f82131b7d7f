#include "art/StreetProps.h"

#include "art/HouseModels.h"
#include "art/Palette.h"
#include "engine/assets/AssetRegistry.h"

namespace art {
namespace {

using engine::MeshData;
using namespace palette;
using namespace palette::model;

// A wheel or lid: a round plate facing +z.
MeshData& Wheel(MeshData& m, const glm::vec3& center, float radius, const glm::vec4& color) {
    const std::size_t first = m.vertices.size();
    m.Cylinder(center - glm::vec3(0, 0.02f, 0), radius, radius, 0.04f, 8, color);
    return m.RotateX(first, 90.0f, center);
}

// A street lamp: a dark post with a glowing lantern under its little roof.
MeshData Lamp() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.07f, 0.05f, 0.1f, 6, kIronBars);
    m.Cylinder({0, 0.08f, 0}, 0.025f, 0.025f, 1.12f, 6, kIronBars);
    m.Box({0, 1.28f, 0}, {0.16f, 0.2f, 0.16f}, kWindowGlow);
    return m.Cylinder({0, 1.36f, 0}, 0.14f, 0.0f, 0.12f, 4, kIronBars);
}

// A park bench: slatted seat and back on iron legs.
MeshData Bench() {
    MeshData m;
    m.Box({0, 0.22f, 0.05f}, {0.9f, 0.04f, 0.3f}, kWood);
    m.Box({0, 0.42f, -0.1f}, {0.9f, 0.2f, 0.04f}, kWood);
    for (float x : {-0.38f, 0.38f}) {
        m.Box({x, 0.11f, 0.05f}, {0.05f, 0.22f, 0.28f}, kIronBars);
    }
    return m;
}

// A flower bed: a stone kerb round dark soil with flowers in three colours.
MeshData FlowerBed() {
    MeshData m;
    m.Box({0, 0.06f, 0}, {1.0f, 0.12f, 1.0f}, kKerb);
    m.TopQuad({0, 0.135f, 0}, {0.86f, 0.86f}, kSoil);
    const glm::vec4 colours[] = {kFlowerRed, kFlowerYellow, kFlowerViolet};
    int n = 0;
    for (float x : {-0.28f, 0.0f, 0.28f}) {
        for (float z : {-0.28f, 0.0f, 0.28f}) {
            m.Sphere({x, 0.2f, z}, 0.1f, colours[n++ % 3], 2, 4);
        }
    }
    return m;
}

// A well: a round stone wall, a little roof on two posts and the bucket.
MeshData Well() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.4f, 0.4f, 0.35f, 10, kStone);
    m.Cylinder({0, 0.33f, 0}, 0.32f, 0.32f, 0.04f, 10, kWater);
    for (float x : {-0.36f, 0.36f}) {
        m.Box({x, 0.5f, 0}, {0.06f, 0.9f, 0.06f}, kWood);
    }
    m.Roof({0, 0.9f, 0}, {0.95f, 0.25f, 0.5f}, kRoofBrown);
    m.Box({0, 0.62f, 0}, {0.12f, 0.12f, 0.12f}, kDarkWood);
    return m;
}

// A hand cart: a plank bed on two wheels with its shafts down, a sack aboard.
MeshData Cart() {
    MeshData m;
    m.Box({-0.12f, 0.35f, 0}, {0.7f, 0.08f, 0.6f}, kWood);
    m.Box({-0.12f, 0.45f, 0.28f}, {0.7f, 0.14f, 0.04f}, kWood);
    m.Box({-0.12f, 0.45f, -0.28f}, {0.7f, 0.14f, 0.04f}, kWood);
    for (float z : {-0.34f, 0.34f}) {
        Wheel(m, {-0.15f, 0.24f, z}, 0.24f, kDarkWood);
    }
    for (float z : {-0.2f, 0.2f}) {
        m.Box({0.35f, 0.2f, z}, {0.3f, 0.04f, 0.04f}, kWood);
    }
    return m.Sphere({-0.2f, 0.5f, 0}, 0.16f, kParchment, 2, 5);
}

// A haystack, round and yellow.
MeshData Haystack() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.45f, 0.38f, 0.5f, 8, kHay);
    return m.Cylinder({0, 0.48f, 0}, 0.38f, 0.0f, 0.37f, 8, kThatch);
}

// Crates and a barrel stacked by a door.
MeshData Crates() {
    MeshData m;
    m.Box({-0.2f, 0.2f, -0.1f}, {0.4f, 0.4f, 0.4f}, kWood);
    m.Box({0.22f, 0.15f, 0.1f}, {0.3f, 0.3f, 0.3f}, kDarkWood);
    m.Box({-0.2f, 0.52f, -0.1f}, {0.26f, 0.24f, 0.26f}, kDarkWood);
    return m.Cylinder({0.2f, 0.0f, -0.3f}, 0.15f, 0.15f, 0.42f, 8, kBronze);
}

struct Prop {
    const char* name;
    MeshData (*build)();
};

const Prop kProps[] = {{"lamp", Lamp},    {"bench", Bench}, {"flowerbed", FlowerBed},
                       {"well", Well},    {"cart", Cart},   {"haystack", Haystack},
                       {"crates", Crates}};

}  // namespace

void StreetProps::AddTo(engine::AssetRegistry& assets) {
    for (const Prop& p : kProps) {
        MeshData m = p.build();
        assets.AddMesh(p.name, HouseModels::FaceTheCamera(m));
    }
}

std::vector<std::string> StreetProps::Names() {
    std::vector<std::string> names;
    for (const Prop& p : kProps) {
        names.emplace_back(p.name);
    }
    return names;
}

}  // namespace art
