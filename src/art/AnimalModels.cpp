#include "art/AnimalModels.h"

#include "art/Palette.h"
#include "engine/assets/AssetRegistry.h"

namespace art {
namespace {

using engine::MeshData;
using namespace palette;
using namespace palette::model;

// Four legs under a body `width` wide and `length` long, `height` tall.
void Legs(MeshData& m, float width, float length, float height, float thick,
          const glm::vec4& color) {
    for (float x : {-width * 0.35f, width * 0.35f}) {
        for (float z : {-length * 0.35f, length * 0.35f}) {
            m.Box({x, height * 0.5f, z}, {thick, height, thick}, color);
        }
    }
}

// A black-and-white cow with horns and a pink muzzle, about 1.6 units tall.
MeshData Cow() {
    MeshData m;
    Legs(m, 0.6f, 1.5f, 0.6f, 0.16f, kWallWhite);
    m.Box({0, 0.95f, 0}, {0.66f, 0.7f, 1.5f}, kWallWhite);
    m.Box({0.2f, 1.05f, 0.2f}, {0.3f, 0.4f, 0.5f}, kCowPatch);
    m.Box({-0.25f, 0.9f, -0.4f}, {0.2f, 0.36f, 0.4f}, kCowPatch);
    m.Box({0, 1.25f, 0.9f}, {0.46f, 0.46f, 0.42f}, kWallWhite);
    m.Box({0, 1.12f, 1.14f}, {0.4f, 0.22f, 0.1f}, kSnout);
    for (float x : {-0.12f, 0.12f}) {
        m.FrontQuad({x, 1.36f, 1.125f}, {0.07f, 0.08f}, kInk);
        m.Box({x * 2.2f, 1.52f, 0.86f}, {0.08f, 0.16f, 0.08f}, kParchment);
    }
    return m.Box({0, 1.0f, -0.8f}, {0.06f, 0.5f, 0.06f}, kCowPatch);
}

// A woolly sheep: a round white fleece on thin black legs, a black face.
MeshData Sheep() {
    MeshData m;
    Legs(m, 0.45f, 0.8f, 0.45f, 0.1f, kIronBars);
    m.Sphere({0, 0.72f, 0}, 0.42f, kWool, 3, 8);
    m.Sphere({0, 0.8f, -0.3f}, 0.32f, kWool, 3, 7);
    m.Sphere({0, 0.8f, 0.3f}, 0.32f, kWool, 3, 7);
    m.Box({0, 0.9f, 0.6f}, {0.26f, 0.3f, 0.3f}, kIronBars);
    for (float x : {-0.07f, 0.07f}) {
        m.FrontQuad({x, 0.96f, 0.765f}, {0.05f, 0.05f}, kWhite);
    }
    return m.Box({0, 1.0f, 0.55f}, {0.4f, 0.08f, 0.1f}, kWool);
}

// A white hen with a red comb, a yellow beak and yellow legs.
MeshData Chicken() {
    MeshData m;
    for (float x : {-0.07f, 0.07f}) {
        m.Box({x, 0.12f, 0}, {0.04f, 0.24f, 0.04f}, kBeak);
    }
    m.Sphere({0, 0.42f, 0}, 0.24f, kWallWhite, 3, 7);
    m.Box({0, 0.5f, -0.26f}, {0.16f, 0.22f, 0.12f}, kWallWhite);
    m.Sphere({0, 0.72f, 0.14f}, 0.14f, kWallWhite, 2, 6);
    m.Box({0, 0.88f, 0.14f}, {0.05f, 0.1f, 0.16f}, kComb);
    const std::size_t beak = m.vertices.size();
    m.Cylinder({0, 0.7f, 0.26f}, 0.05f, 0.0f, 0.12f, 4, kBeak);
    m.RotateX(beak, 90.0f, {0, 0.7f, 0.26f});
    for (float x : {-0.06f, 0.06f}) {
        m.FrontQuad({x, 0.76f, 0.29f}, {0.035f, 0.035f}, kInk);
    }
    return m;
}

// The dung beetle that blocks a street: a shiny dark shell with a horn, six legs and the
// ball of dung it rolls.
MeshData Beetle() {
    MeshData m;
    for (float z : {-0.3f, 0.0f, 0.3f}) {
        for (float x : {-0.42f, 0.42f}) {
            m.Box({x, 0.15f, z}, {0.3f, 0.08f, 0.08f}, kIronBars);
            m.Box({x * 1.3f, 0.08f, z}, {0.06f, 0.16f, 0.06f}, kIronBars);
        }
    }
    m.Sphere({0, 0.4f, -0.05f}, 0.42f, kBeetleShell, 3, 8);
    m.Box({0, 0.62f, -0.05f}, {0.02f, 0.36f, 0.7f}, kIronBars);
    m.Sphere({0, 0.32f, 0.45f}, 0.18f, kIronBars, 2, 6);
    const std::size_t horn = m.vertices.size();
    m.Cylinder({0, 0.36f, 0.55f}, 0.05f, 0.0f, 0.3f, 4, kBeetleShell);
    m.RotateX(horn, 50.0f, {0, 0.36f, 0.55f});
    for (float x : {-0.08f, 0.08f}) {
        m.FrontQuad({x, 0.38f, 0.625f}, {0.04f, 0.04f}, kWhite);
    }
    return m.Sphere({0, 0.38f, -0.85f}, 0.38f, kSoil, 3, 7);
}

struct Animal {
    const char* name;
    MeshData (*build)();
};

const Animal kAnimals[] = {
    {"cow", Cow}, {"sheep", Sheep}, {"chicken", Chicken}, {"beetle", Beetle}};

}  // namespace

void AnimalModels::AddTo(engine::AssetRegistry& assets) {
    for (const Animal& a : kAnimals) {
        assets.AddMesh(a.name, a.build());
    }
}

std::vector<std::string> AnimalModels::Names() {
    std::vector<std::string> names;
    for (const Animal& a : kAnimals) {
        names.emplace_back(a.name);
    }
    return names;
}

}  // namespace art
