#include "art/MeshLibrary.h"

#include <cmath>

#include "art/Palette.h"
#include "engine/assets/AssetRegistry.h"

namespace art {
namespace {

using engine::MeshData;

// A colour; `tint` says how much the renderer's colour changes it.
glm::vec4 C(float r, float g, float b, float tint = 1.0f) {
    return {r, g, b, tint};
}

using namespace palette::model;

struct Outfit {
    glm::vec4 shirt;
    glm::vec4 trousers;
    glm::vec4 hair;
    glm::vec4 skin = kSkin;
    glm::vec4 eyes = kEye;
    bool hat = false;
};

// A blocky figure about 1.1 units tall: legs, body, arms, head with eyes and hair.
MeshData Figure(const Outfit& o, float size = 1.0f) {
    MeshData m;
    auto s = [size](glm::vec3 v) { return v * size; };
    m.Box(s({-0.09f, 0.2f, 0}), s({0.14f, 0.4f, 0.16f}), o.trousers);
    m.Box(s({0.09f, 0.2f, 0}), s({0.14f, 0.4f, 0.16f}), o.trousers);
    m.Box(s({0, 0.59f, 0}), s({0.4f, 0.4f, 0.24f}), o.shirt);
    m.Box(s({-0.26f, 0.6f, 0}), s({0.11f, 0.36f, 0.12f}), o.shirt);
    m.Box(s({0.26f, 0.6f, 0}), s({0.11f, 0.36f, 0.12f}), o.shirt);
    m.Box(s({-0.26f, 0.39f, 0}), s({0.1f, 0.08f, 0.1f}), o.skin);
    m.Box(s({0.26f, 0.39f, 0}), s({0.1f, 0.08f, 0.1f}), o.skin);
    m.Box(s({0, 0.95f, 0}), s({0.32f, 0.32f, 0.3f}), o.skin);
    m.FrontQuad(s({-0.07f, 0.98f, 0.152f}), glm::vec2(0.05f, 0.07f) * size, o.eyes);
    m.FrontQuad(s({0.07f, 0.98f, 0.152f}), glm::vec2(0.05f, 0.07f) * size, o.eyes);
    m.Box(s({0, 1.13f, -0.02f}), s({0.34f, 0.08f, 0.34f}), o.hair);
    m.Box(s({0, 0.98f, -0.15f}), s({0.34f, 0.26f, 0.04f}), o.hair);
    if (o.hat) {
        m.Box(s({0, 1.2f, 0}), s({0.36f, 0.08f, 0.36f}), o.hair);
        m.Box(s({0, 1.17f, 0.2f}), s({0.34f, 0.03f, 0.14f}), o.hair);
    }
    return m;
}

// Ground tiles are squashed to a tenth or less of their height, so markings on them stand
// clearly above the top: any closer and they flicker against it at a distance.
constexpr float kDecal = 0.08f;

MeshData Tile(const glm::vec4& color) {
    MeshData m;
    return m.Slab({0, -0.1f, 0}, {1, 0.2f, 1}, color);
}

MeshData Pavement() {
    MeshData m = Tile(C(0.78f, 0.78f, 0.75f));
    const glm::vec4 seam = C(0.66f, 0.66f, 0.64f);
    m.TopQuad({0, kDecal, 0}, {1.0f, 0.03f}, seam);
    return m.TopQuad({0, kDecal, 0}, {0.03f, 1.0f}, seam);
}

MeshData Grass() {
    MeshData m = Tile(C(0.42f, 0.72f, 0.32f));
    const glm::vec2 patches[] = {{-0.3f, -0.2f}, {0.25f, 0.3f}, {0.1f, -0.35f}};
    for (const auto& p : patches) {
        m.TopQuad({p.x, kDecal, p.y}, {0.16f, 0.12f}, C(0.36f, 0.66f, 0.28f));
    }
    return m;
}

MeshData Water() {
    MeshData m = Tile(C(0.25f, 0.55f, 0.85f));
    m.TopQuad({-0.2f, kDecal, -0.1f}, {0.3f, 0.04f}, C(0.6f, 0.82f, 0.98f));
    return m.TopQuad({0.22f, kDecal, 0.25f}, {0.25f, 0.04f}, C(0.6f, 0.82f, 0.98f));
}

MeshData House(const glm::vec4& walls, const glm::vec4& roof, float height = 0.9f) {
    MeshData m;
    m.Box({0, height * 0.5f, 0}, {0.9f, height, 0.9f}, walls);
    m.Roof({0, height, 0}, {1.0f, 0.5f, 1.04f}, roof);
    m.Box({0.25f, height + 0.3f, 0.2f}, {0.12f, 0.35f, 0.12f}, C(0.6f, 0.3f, 0.25f));
    m.FrontQuad({0, 0.25f, 0.452f}, {0.2f, 0.5f}, kWood);
    const glm::vec4 glass = C(0.65f, 0.85f, 1.0f);
    for (float y = 0.6f; y < height - 0.1f; y += 0.35f) {
        m.FrontQuad({-0.27f, y, 0.452f}, {0.18f, 0.18f}, glass);
        m.FrontQuad({0.27f, y, 0.452f}, {0.18f, 0.18f}, glass);
    }
    return m;
}

MeshData Tree() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.08f, 0.06f, 0.45f, 6, kWood);
    m.Cylinder({0, 0.3f, 0}, 0.38f, 0.0f, 0.5f, 7, C(0.2f, 0.55f, 0.25f));
    return m.Cylinder({0, 0.6f, 0}, 0.28f, 0.0f, 0.45f, 7, C(0.25f, 0.65f, 0.3f));
}

MeshData Fence() {
    MeshData m;
    const glm::vec4 paint = C(0.95f, 0.93f, 0.88f);
    for (float x : {-0.45f, 0.0f, 0.45f}) {
        m.Box({x, 0.22f, 0}, {0.07f, 0.44f, 0.07f}, paint);
    }
    m.Box({0, 0.32f, 0}, {1.0f, 0.06f, 0.04f}, paint);
    return m.Box({0, 0.15f, 0}, {1.0f, 0.06f, 0.04f}, paint);
}

MeshData Door() {
    MeshData m;
    m.Box({0, 0.5f, 0}, {0.8f, 1.0f, 0.1f}, C(0.6f, 0.38f, 0.2f));
    m.Box({0, 0.75f, 0.055f}, {0.6f, 0.3f, 0.01f}, C(0.5f, 0.3f, 0.16f));
    m.Box({0, 0.3f, 0.055f}, {0.6f, 0.4f, 0.01f}, C(0.5f, 0.3f, 0.16f));
    return m.Sphere({0.28f, 0.5f, 0.08f}, 0.04f, kGold, 2, 4);
}

MeshData Button() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.32f, 0.3f, 0.05f, 10, C(0.55f, 0.55f, 0.6f));
    return m.Cylinder({0, 0.05f, 0}, 0.2f, 0.18f, 0.07f, 10, C(0.9f, 0.2f, 0.2f));
}

MeshData JumpPad() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.42f, 0.4f, 0.06f, 12, C(0.3f, 0.3f, 0.35f));
    m.Cylinder({0, 0.06f, 0}, 0.34f, 0.34f, 0.02f, 12, C(1.0f, 0.75f, 0.1f));
    for (float z : {-0.12f, 0.08f}) {
        m.Triangle({-0.15f, 0.085f, z}, {0.0f, 0.085f, z + 0.14f}, {0.15f, 0.085f, z},
                   C(0.9f, 0.3f, 0.1f));
    }
    return m;
}

MeshData Key() {
    MeshData m;
    m.Cylinder({0, 0.55f, -0.03f}, 0.12f, 0.12f, 0.06f, 8, kGold).RotateX(0, 90, {0, 0.55f, 0});
    m.Box({0, 0.3f, 0}, {0.06f, 0.4f, 0.05f}, kGold);
    m.Box({0.06f, 0.15f, 0}, {0.08f, 0.05f, 0.05f}, kGold);
    return m.Box({0.06f, 0.25f, 0}, {0.08f, 0.05f, 0.05f}, kGold);
}

MeshData Coin() {
    MeshData m;
    m.Cylinder({0, 0.4f, -0.03f}, 0.25f, 0.25f, 0.06f, 12, kGold).RotateX(0, 90, {0, 0.4f, 0});
    return m.Box({0, 0.4f, 0.035f}, {0.06f, 0.22f, 0.01f}, C(0.9f, 0.65f, 0.1f));
}

MeshData Bonus() {
    MeshData m;
    const glm::vec4 glass = C(0.4f, 0.9f, 0.95f);
    m.Cylinder({0, 0.08f, 0}, 0.18f, 0.0f, 0.25f, 8, glass);
    m.Cylinder({0, 0.33f, 0}, 0.0f, 0.18f, 0.25f, 8, glass);
    m.Cylinder({0, 0.02f, 0}, 0.22f, 0.22f, 0.06f, 8, kWood);
    return m.Cylinder({0, 0.58f, 0}, 0.22f, 0.22f, 0.06f, 8, kWood);
}

MeshData Item() {
    MeshData m;
    m.Box({0, 0.2f, 0}, {0.36f, 0.36f, 0.36f}, C(0.6f, 0.3f, 0.85f));
    m.Box({0, 0.2f, 0}, {0.38f, 0.37f, 0.08f}, C(1.0f, 0.85f, 0.2f));
    m.Box({0, 0.2f, 0}, {0.08f, 0.37f, 0.38f}, C(1.0f, 0.85f, 0.2f));
    return m.Sphere({0, 0.42f, 0}, 0.07f, C(1.0f, 0.85f, 0.2f), 2, 4);
}

MeshData Exit() {
    MeshData m;
    const glm::vec4 stone = C(0.75f, 0.72f, 0.68f);
    m.Box({-0.45f, 0.6f, 0}, {0.16f, 1.2f, 0.2f}, stone);
    m.Box({0.45f, 0.6f, 0}, {0.16f, 1.2f, 0.2f}, stone);
    m.Box({0, 1.25f, 0}, {1.1f, 0.16f, 0.24f}, stone);
    return m.Box({0, 0.6f, 0}, {0.74f, 1.2f, 0.04f}, C(0.3f, 0.95f, 0.5f));
}

MeshData Trap() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.35f, 0.33f, 0.04f, 10, C(0.4f, 0.4f, 0.42f));
    for (int i = 0; i < 8; ++i) {
        const std::size_t first = m.vertices.size();
        m.Cylinder({0.26f, 0.04f, 0}, 0.04f, 0.0f, 0.14f, 4, C(0.75f, 0.75f, 0.78f));
        m.RotateY(first, 45.0f * static_cast<float>(i));
    }
    return m;
}

MeshData Fire() {
    MeshData m;
    m.Box({0, 0.04f, 0}, {0.5f, 0.08f, 0.1f}, kWood).Box({0, 0.04f, 0}, {0.1f, 0.08f, 0.5f}, kWood);
    m.Cylinder({0, 0.05f, 0}, 0.22f, 0.0f, 0.55f, 6, C(0.95f, 0.25f, 0.1f));
    m.Cylinder({0.05f, 0.05f, 0.03f}, 0.14f, 0.0f, 0.4f, 5, C(1.0f, 0.6f, 0.1f));
    return m.Cylinder({-0.03f, 0.05f, -0.02f}, 0.08f, 0.0f, 0.28f, 5, C(1.0f, 0.95f, 0.4f));
}

MeshData Stone() {
    MeshData m;
    return m.Sphere({0, 0.4f, 0}, 0.4f, C(0.55f, 0.53f, 0.5f), 3, 6);
}

MeshData Enemy() {
    Outfit o{C(0.25f, 0.2f, 0.3f),        C(0.15f, 0.12f, 0.18f),    C(0.1f, 0.1f, 0.1f),
             C(0.55f, 0.75f, 0.5f, 0.0f), C(0.9f, 0.1f, 0.1f, 0.0f), false};
    MeshData m = Figure(o);
    m.Cylinder({-0.1f, 1.17f, 0}, 0.05f, 0.0f, 0.15f, 4, C(0.3f, 0.3f, 0.3f));
    return m.Cylinder({0.1f, 1.17f, 0}, 0.05f, 0.0f, 0.15f, 4, C(0.3f, 0.3f, 0.3f));
}

MeshData Golem() {
    MeshData m;
    const glm::vec4 rock = C(0.5f, 0.45f, 0.4f);
    const glm::vec4 dark = C(0.4f, 0.36f, 0.32f);
    m.Box({-0.2f, 0.3f, 0}, {0.3f, 0.6f, 0.35f}, dark)
        .Box({0.2f, 0.3f, 0}, {0.3f, 0.6f, 0.35f}, dark);
    m.Box({0, 0.95f, 0}, {0.9f, 0.75f, 0.55f}, rock);
    m.Box({-0.6f, 0.75f, 0}, {0.28f, 0.8f, 0.3f}, dark)
        .Box({0.6f, 0.75f, 0}, {0.28f, 0.8f, 0.3f}, dark);
    m.Box({0, 1.5f, 0.05f}, {0.4f, 0.36f, 0.4f}, rock);
    m.Box({-0.09f, 1.53f, 0.26f}, {0.08f, 0.06f, 0.01f}, C(1.0f, 0.6f, 0.1f, 0.0f));
    return m.Box({0.09f, 1.53f, 0.26f}, {0.08f, 0.06f, 0.01f}, C(1.0f, 0.6f, 0.1f, 0.0f));
}

MeshData Flag() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.03f, 0.025f, 1.4f, 6, C(0.8f, 0.8f, 0.82f));
    m.Sphere({0, 1.42f, 0}, 0.05f, kGold, 2, 4);
    return m.Box({0.28f, 1.18f, 0}, {0.5f, 0.32f, 0.02f}, C(0.9f, 0.15f, 0.15f));
}

MeshData Mill() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.42f, 0.3f, 1.3f, 8, C(0.92f, 0.88f, 0.78f));
    m.Cylinder({0, 1.3f, 0}, 0.36f, 0.0f, 0.4f, 8, C(0.65f, 0.3f, 0.2f));
    for (int i = 0; i < 4; ++i) {
        MeshData blade;
        blade.Box({0, 0.42f, 0}, {0.14f, 0.7f, 0.02f}, kWood);
        for (auto& v : blade.vertices) {
            const float a = glm::radians(90.0f * static_cast<float>(i) + 20.0f);
            const glm::vec2 p(v.position.x, v.position.y);
            v.position = glm::vec3(p.x * std::cos(a) - p.y * std::sin(a),
                                   1.15f + p.x * std::sin(a) + p.y * std::cos(a), 0.4f);
            m.vertices.push_back(v);
        }
    }
    return m;
}

MeshData Market() {
    MeshData m;
    m.Box({0, 0.3f, 0}, {0.9f, 0.6f, 0.5f}, kWood);
    for (float x : {-0.42f, 0.42f}) {
        m.Box({x, 0.55f, 0.3f}, {0.05f, 1.1f, 0.05f}, kWood);
    }
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 stripe = i % 2 == 0 ? C(0.95f, 0.3f, 0.3f) : C(0.98f, 0.95f, 0.9f);
        m.Box({-0.34f + 0.227f * static_cast<float>(i), 1.12f, 0.15f}, {0.23f, 0.05f, 0.7f},
              stripe);
    }
    m.Sphere({-0.2f, 0.66f, 0}, 0.08f, C(0.95f, 0.5f, 0.1f), 2, 5);
    return m.Sphere({0.15f, 0.66f, 0.05f}, 0.08f, C(0.4f, 0.8f, 0.2f), 2, 5);
}

MeshData Barn() {
    MeshData m = House(C(0.75f, 0.25f, 0.2f), C(0.4f, 0.35f, 0.3f), 0.8f);
    return m.FrontQuad({0, 0.3f, 0.455f}, {0.45f, 0.6f}, C(0.95f, 0.95f, 0.9f));
}

MeshData Battalion() {
    MeshData m;
    m.Box({0, 0.45f, 0}, {1.0f, 0.9f, 0.9f}, C(0.45f, 0.5f, 0.35f));
    for (float x : {-0.4f, -0.13f, 0.13f, 0.4f}) {
        m.Box({x, 0.95f, 0.35f}, {0.15f, 0.14f, 0.15f}, C(0.4f, 0.45f, 0.3f));
    }
    m.FrontQuad({0, 0.3f, 0.452f}, {0.3f, 0.6f}, C(0.3f, 0.3f, 0.3f));
    return m;
}

MeshData CityHall() {
    MeshData m;
    const glm::vec4 wall = C(0.95f, 0.9f, 0.8f);
    m.Box({0, 0.5f, 0}, {1.0f, 1.0f, 0.9f}, wall);
    m.Box({0, 1.25f, 0}, {0.4f, 0.5f, 0.4f}, wall);
    m.Cylinder({0, 1.5f, 0}, 0.28f, 0.0f, 0.4f, 4, C(0.3f, 0.55f, 0.45f));
    for (float x : {-0.3f, -0.1f, 0.1f, 0.3f}) {
        m.Box({x, 0.45f, 0.47f}, {0.08f, 0.9f, 0.06f}, C(1.0f, 1.0f, 0.97f));
    }
    m.FrontQuad({0, 0.25f, 0.452f}, {0.16f, 0.5f}, kWood);
    for (float x : {-0.45f, 0.45f}) {
        MeshData flag = Flag();
        for (auto& v : flag.vertices) {
            v.position = v.position * 0.6f + glm::vec3(x, 1.0f, 0.35f);
            m.vertices.push_back(v);
        }
    }
    return m;
}

}  // namespace

void MeshLibrary::AddTo(engine::AssetRegistry& assets) {
    assets.AddMesh("road", Tile(C(0.36f, 0.37f, 0.4f)));
    assets.AddMesh("kerb", Tile(C(0.72f, 0.72f, 0.7f)));
    assets.AddMesh("pavement", Pavement());
    assets.AddMesh("grass", Grass());
    assets.AddMesh("water", Water());
    assets.AddMesh("house", House(C(0.96f, 0.88f, 0.7f), C(0.8f, 0.3f, 0.22f)));
    assets.AddMesh("farm", Barn());
    assets.AddMesh("mill", Mill());
    assets.AddMesh("market", Market());
    assets.AddMesh("battalion", Battalion());
    assets.AddMesh("cityhall", CityHall());
    assets.AddMesh("tree", Tree());
    assets.AddMesh("fence", Fence());
    assets.AddMesh("door", Door());
    assets.AddMesh("button", Button());
    assets.AddMesh("jumppad", JumpPad());
    assets.AddMesh("key", Key());
    assets.AddMesh("coin", Coin());
    assets.AddMesh("bonus", Bonus());
    assets.AddMesh("item", Item());
    assets.AddMesh("exit", Exit());
    assets.AddMesh("trap", Trap());
    assets.AddMesh("fire", Fire());
    assets.AddMesh("stone", Stone());
    assets.AddMesh("flag", Flag());
    assets.AddMesh("hero",
                   Figure({C(0.2f, 0.6f, 0.9f), C(0.25f, 0.3f, 0.5f), C(0.45f, 0.3f, 0.15f)}));
    assets.AddMesh("heroRich", Figure({C(0.55f, 0.25f, 0.7f), C(0.2f, 0.2f, 0.25f),
                                       C(0.95f, 0.8f, 0.35f), kSkin, kEye, true}));
    assets.AddMesh("heroJack",
                   Figure({C(0.9f, 0.3f, 0.2f), C(0.25f, 0.4f, 0.75f), C(0.35f, 0.2f, 0.1f)}));
    assets.AddMesh("person", Figure({C(0.92f, 0.92f, 0.92f), C(0.5f, 0.5f, 0.55f, 0.3f),
                                     C(0.3f, 0.22f, 0.15f, 0.0f)}));
    assets.AddMesh("enemy", Enemy());
    assets.AddMesh("golem", Golem());
}

}  // namespace art
