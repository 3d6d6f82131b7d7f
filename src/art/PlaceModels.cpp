#include "art/PlaceModels.h"

#include <cmath>

#include "art/HouseModels.h"
#include "art/Palette.h"
#include "engine/assets/AssetRegistry.h"

namespace art {
namespace {

using engine::MeshData;
using namespace palette;
using namespace palette::model;

// A flat round plate facing +z, `thick` through, its middle at `center`.
MeshData& Disc(MeshData& m, const glm::vec3& center, float radius, float thick,
               const glm::vec4& color, int sides = 12) {
    const std::size_t first = m.vertices.size();
    m.Cylinder(center - glm::vec3(0, thick * 0.5f, 0), radius, radius, thick, sides, color);
    return m.RotateX(first, 90.0f, center);
}

// Turns everything added since `first` about the z axis through `pivot` (degrees), in the
// plane the model's front faces.
MeshData& TurnZ(MeshData& m, std::size_t first, float degrees, const glm::vec3& pivot) {
    const float c = std::cos(glm::radians(degrees));
    const float s = std::sin(glm::radians(degrees));
    for (std::size_t v = first; v < m.vertices.size(); ++v) {
        glm::vec3& p = m.vertices[v].position;
        glm::vec3& n = m.vertices[v].normal;
        const glm::vec2 d(p.x - pivot.x, p.y - pivot.y);
        p = {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c, p.z};
        n = {n.x * c - n.y * s, n.x * s + n.y * c, n.z};
    }
    return m;
}

// A log or pole lying along x.
MeshData& Log(MeshData& m, const glm::vec3& center, float radius, float length,
              const glm::vec4& color) {
    const std::size_t first = m.vertices.size();
    m.Cylinder(center - glm::vec3(0, length * 0.5f, 0), radius, radius, length, 6, color);
    return m.RotateX(first, 90.0f, center).RotateY(first, 90.0f, center);
}

// A low fence round the rectangle from `lo` to `hi` (x, z), open on the front for a gate.
void Paddock(MeshData& m, glm::vec2 lo, glm::vec2 hi, float height) {
    const glm::vec2 mid = (lo + hi) * 0.5f;
    const glm::vec2 span = hi - lo;
    for (float y : {height * 0.45f, height * 0.9f}) {
        m.Box({mid.x, y, lo.y}, {span.x, 0.025f, 0.025f}, kFencePaint);
        m.Box({lo.x, y, mid.y}, {0.025f, 0.025f, span.y}, kFencePaint);
        m.Box({hi.x, y, mid.y}, {0.025f, 0.025f, span.y}, kFencePaint);
        m.Box({lo.x + span.x * 0.2f, y, hi.y}, {span.x * 0.4f, 0.025f, 0.025f}, kFencePaint);
        m.Box({hi.x - span.x * 0.2f, y, hi.y}, {span.x * 0.4f, 0.025f, 0.025f}, kFencePaint);
    }
    for (const glm::vec2& post : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)}) {
        m.Box({post.x, height * 0.5f, post.y}, {0.05f, height, 0.05f}, kFencePaint);
    }
}

// The farm: a red barn with its white-crossed door and hay loft, a fenced paddock before it
// with a bale of hay.
MeshData Farm() {
    MeshData m;
    m.Box({0, 0.35f, -0.22f}, {0.9f, 0.7f, 0.5f}, kBarnWall);
    m.Roof({0, 0.7f, -0.22f}, {0.98f, 0.4f, 0.6f}, kBarnRoof);
    m.FrontQuad({0, 0.25f, 0.045f}, {0.34f, 0.5f}, kWood);
    m.Quad({-0.17f, 0.0f, 0.06f}, {0.17f, 0.5f, 0.06f}, {0.15f, 0.5f, 0.06f}, {-0.19f, 0.0f, 0.06f},
           kBarnDoor);
    m.FrontQuad({0, 0.62f, 0.045f}, {0.16f, 0.14f}, kHay);
    Paddock(m, {-0.45f, 0.06f}, {0.45f, 0.48f}, 0.2f);
    m.Cylinder({0.25f, 0.0f, 0.27f}, 0.09f, 0.09f, 0.14f, 8, kHay);
    return m;
}

// The farmhouse: yellow under a brown roof, a porch on two posts before its door.
MeshData Farmhouse() {
    MeshData m = HouseModels::Build({kWallYellow, kRoofBrown, 0.8f});
    m.Box({0, 0.55f, 0.5f}, {0.6f, 0.04f, 0.1f}, kRoofBrown);
    for (float x : {-0.27f, 0.27f}) {
        m.Box({x, 0.27f, 0.52f}, {0.04f, 0.54f, 0.04f}, kWood);
    }
    return m;
}

// The mill: a white tapering tower under a red cap, four latticed sails over its door.
MeshData Mill() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.4f, 0.28f, 1.2f, 8, kMillWall);
    m.Cylinder({0, 1.18f, 0}, 0.32f, 0.0f, 0.37f, 8, kMillRoof);
    m.FrontQuad({0, 0.2f, 0.395f}, {0.18f, 0.4f}, kDoor);
    m.FrontQuad({0, 0.75f, 0.33f}, {0.12f, 0.14f}, kWindowGlass);
    const glm::vec3 hub{0, 1.05f, 0.36f};
    for (int i = 0; i < 4; ++i) {
        const std::size_t first = m.vertices.size();
        m.Box(hub + glm::vec3(0, 0.25f, 0), {0.03f, 0.5f, 0.03f}, kDarkWood);
        m.Box(hub + glm::vec3(0.07f, 0.3f, 0), {0.12f, 0.38f, 0.015f}, kAwningWhite);
        TurnZ(m, first, 90.0f * static_cast<float>(i) + 20.0f, hub);
    }
    return m.Sphere(hub, 0.06f, kDarkWood, 2, 5);
}

// The bank: pale stone on steps, four columns under a pediment with a gold coin in it.
MeshData Bank() {
    MeshData m;
    m.Box({0, 0.04f, 0.05f}, {1.0f, 0.08f, 0.9f}, kBankStone);
    m.Box({0, 0.45f, -0.12f}, {0.9f, 0.8f, 0.55f}, kBankStone);
    for (float x : {-0.36f, -0.12f, 0.12f, 0.36f}) {
        m.Cylinder({x, 0.08f, 0.35f}, 0.06f, 0.06f, 0.72f, 8, kCityHallColumn);
    }
    m.Box({0, 0.84f, 0.05f}, {0.96f, 0.07f, 0.7f}, kBankStone);
    m.Roof({0, 0.88f, 0.05f}, {0.96f, 0.26f, 0.7f}, kBankRoof);
    Disc(m, {0, 0.96f, 0.41f}, 0.08f, 0.02f, kGold);
    return m.FrontQuad({0, 0.32f, 0.17f}, {0.18f, 0.48f}, kDarkWood);
}

// The city hall: a wide hall with a clock tower and its spire, columns along the front and
// a flag at each corner.
MeshData CityHall() {
    MeshData m;
    m.Box({0, 0.45f, 0}, {1.0f, 0.9f, 0.9f}, kCityHallWall);
    m.Box({0, 1.19f, -0.1f}, {0.36f, 0.6f, 0.36f}, kCityHallWall);
    m.Cylinder({0, 1.47f, -0.1f}, 0.26f, 0.0f, 0.48f, 4, kCityHallSpire);
    Disc(m, {0, 1.25f, 0.085f}, 0.11f, 0.02f, kWhite);
    m.Box({0, 1.28f, 0.11f}, {0.02f, 0.08f, 0.01f}, kInk);
    for (float x : {-0.36f, -0.12f, 0.12f, 0.36f}) {
        m.Box({x, 0.42f, 0.47f}, {0.07f, 0.84f, 0.06f}, kCityHallColumn);
    }
    m.FrontQuad({0, 0.22f, 0.465f}, {0.16f, 0.44f}, kWood);
    for (float x : {-0.35f, 0.35f}) {
        m.Cylinder({x, 0.9f, 0.4f}, 0.015f, 0.015f, 0.5f, 4, kFlagPole);
        m.Box({x + 0.1f, 1.3f, 0.4f}, {0.2f, 0.12f, 0.01f}, kFlagCloth);
    }
    return m;
}

// The Battalion's headquarters: a green block crowned with battlements.
MeshData Battalion() {
    MeshData m;
    m.Box({0, 0.45f, 0}, {1.0f, 0.9f, 0.9f}, kBattalionWall);
    for (float x : {-0.4f, -0.13f, 0.13f, 0.4f}) {
        for (float z : {-0.38f, 0.38f}) {
            m.Box({x, 0.96f, z}, {0.15f, 0.14f, 0.15f}, kBattlement);
        }
    }
    m.FrontQuad({0, 0.3f, 0.465f}, {0.3f, 0.6f}, kBattalionDoor);
    for (float x : {-0.32f, 0.32f}) {
        m.FrontQuad({x, 0.6f, 0.465f}, {0.12f, 0.16f}, kWindowGlass);
    }
    return m;
}

// The barracks: a long low hall under slate with a row of small windows and a sentry box.
MeshData Barracks() {
    MeshData m;
    m.Box({0, 0.3f, -0.1f}, {0.95f, 0.6f, 0.7f}, kBattalionWall);
    m.Roof({0, 0.6f, -0.1f}, {1.0f, 0.3f, 0.78f}, kSlate);
    for (float x : {-0.36f, -0.18f, 0.18f, 0.36f}) {
        m.FrontQuad({x, 0.4f, 0.265f}, {0.1f, 0.12f}, kWindowGlass);
    }
    m.FrontQuad({0, 0.2f, 0.265f}, {0.16f, 0.4f}, kBattalionDoor);
    m.Box({0.38f, 0.25f, 0.38f}, {0.16f, 0.5f, 0.16f}, kBattlement);
    return m.Cylinder({0.38f, 0.48f, 0.38f}, 0.14f, 0.0f, 0.16f, 4, kAwningRed);
}

// The prison: dark stone, barred windows, an iron door and a watchtower at its corner.
MeshData Prison() {
    MeshData m;
    m.Box({0, 0.4f, 0}, {0.9f, 0.8f, 0.9f}, kPrisonStone);
    m.Box({0, 0.82f, 0}, {0.96f, 0.06f, 0.96f}, kIronBars);
    for (float x : {-0.28f, 0.28f}) {
        m.FrontQuad({x, 0.55f, 0.462f}, {0.2f, 0.18f}, ui::kNight);
        for (float bar : {-0.06f, 0.0f, 0.06f}) {
            m.Box({x + bar, 0.55f, 0.48f}, {0.02f, 0.2f, 0.02f}, kSilver);
        }
    }
    m.FrontQuad({0, 0.25f, 0.465f}, {0.2f, 0.5f}, kIronBars);
    m.Box({-0.32f, 0.7f, -0.32f}, {0.26f, 1.4f, 0.26f}, kPrisonStone);
    return m.Cylinder({-0.32f, 1.38f, -0.32f}, 0.22f, 0.0f, 0.24f, 4, kIronBars);
}

// A castle tower: round stone with arrow slits, battlements, a blue cone and a flag on top.
MeshData Castle() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.42f, 0.38f, 1.3f, 10, kCastleStone);
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(45.0f * static_cast<float>(i));
        m.Box({0.38f * std::sin(a), 1.36f, 0.38f * std::cos(a)}, {0.12f, 0.14f, 0.12f},
              kCastleStone);
    }
    m.Cylinder({0, 1.28f, 0}, 0.34f, 0.0f, 0.57f, 10, kCastleRoof);
    m.Cylinder({0, 1.85f, 0}, 0.012f, 0.012f, 0.3f, 4, kFlagPole);
    m.Box({0.08f, 2.08f, 0}, {0.16f, 0.1f, 0.01f}, kFlagCloth);
    for (float y : {0.55f, 0.95f}) {
        m.FrontQuad({0, y, 0.41f}, {0.05f, 0.16f}, ui::kNight);
    }
    return m.FrontQuad({0, 0.18f, 0.421f}, {0.18f, 0.36f}, kDoor);
}

// The castle's curtain wall, run along z: stone with its merlons.
MeshData CastleWall() {
    MeshData m;
    m.Box({0, 0.4f, 0}, {0.8f, 0.8f, 1.0f}, kCastleStone);
    for (int i = 0; i < 8; ++i) {
        const float z = -0.4375f + 0.125f * static_cast<float>(i);
        m.Box({0.3f, 0.88f, z}, {0.2f, 0.16f, 0.07f}, kCastleStone);
    }
    return m;
}

// A market stall: a counter with fruit under a red and white striped awning.
MeshData Market() {
    MeshData m;
    m.Box({0, 0.3f, 0}, {0.9f, 0.6f, 0.5f}, kWood);
    for (float x : {-0.42f, 0.42f}) {
        m.Box({x, 0.55f, 0.3f}, {0.05f, 1.1f, 0.05f}, kWood);
    }
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 stripe = i % 2 == 0 ? kAwningRed : kAwningWhite;
        m.Box({-0.34f + 0.227f * static_cast<float>(i), 1.12f, 0.15f}, {0.23f, 0.05f, 0.7f},
              stripe);
    }
    const struct {
        float x;
        glm::vec4 color;
    } fruit[] = {
        {-0.3f, kMarketOrange}, {-0.1f, kMarketGreen}, {0.1f, kFlowerRed}, {0.3f, kFlowerYellow}};
    for (const auto& f : fruit) {
        m.Sphere({f.x, 0.66f, 0.05f}, 0.08f, f.color, 2, 5);
    }
    return m;
}

// The boatman's house: a plank house under a dark roof with a boat turned over beside it
// and a life ring by the door.
MeshData Boathouse() {
    MeshData m = HouseModels::Build({kWood, kSlate, 0.7f, HouseModels::Roof::Gable, 1});
    // The house keeps the back of the plot; the boat lies before it.
    for (engine::MeshVertex& v : m.vertices) {
        v.position.z = v.position.z * 0.7f - 0.13f;
    }
    Disc(m, {0.3f, 0.45f, 0.2f}, 0.09f, 0.02f, kAwningRed);
    Disc(m, {0.3f, 0.45f, 0.215f}, 0.05f, 0.02f, kWhite);
    m.Box({0, 0.06f, 0.38f}, {0.8f, 0.12f, 0.22f}, kBlue);
    return m.Box({0, 0.13f, 0.38f}, {0.64f, 0.04f, 0.16f}, kDarkWood);
}

// The boatman's pier on the lake: planks on posts, a rowing boat tied to it.
MeshData Pier() {
    MeshData m;
    m.Box({-0.2f, 0.2f, 0}, {0.5f, 0.06f, 1.0f}, kWood);
    for (float z : {-0.45f, 0.0f, 0.45f}) {
        for (float x : {-0.42f, 0.02f}) {
            m.Box({x, 0.1f, z}, {0.06f, 0.2f, 0.06f}, kDarkWood);
        }
    }
    m.Box({0.3f, 0.06f, 0.2f}, {0.3f, 0.1f, 0.6f}, kBlue);
    m.Box({0.3f, 0.1f, 0.2f}, {0.22f, 0.04f, 0.5f}, kDarkWood);
    return Log(m, {0.3f, 0.14f, 0.2f}, 0.015f, 0.5f, kWood);
}

// The wizard's tower: a slim violet tower with glowing windows under a pointed blue hat
// with a gold star.
MeshData WizardTower() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.34f, 0.28f, 1.4f, 8, kWizardWall);
    m.Cylinder({0, 1.35f, 0}, 0.42f, 0.0f, 0.7f, 8, kWizardRoof);
    m.Sphere({0, 2.08f, 0}, 0.07f, kGold, 2, 5);
    for (float y : {0.7f, 1.1f}) {
        m.FrontQuad({0, y, 0.31f}, {0.1f, 0.16f}, kWindowGlow);
    }
    return m.FrontQuad({0, 0.2f, 0.335f}, {0.16f, 0.4f}, kDoor);
}

// The sawmill: an open shed on posts over a big round saw, logs piled beside.
MeshData Sawmill() {
    MeshData m;
    for (float x : {-0.4f, 0.4f}) {
        for (float z : {-0.35f, 0.35f}) {
            m.Box({x, 0.35f, z}, {0.06f, 0.7f, 0.06f}, kDarkWood);
        }
    }
    const std::size_t roof = m.vertices.size();
    m.Box({0, 0.72f, 0}, {0.95f, 0.05f, 0.85f}, kRoofBrown);
    m.RotateX(roof, -8.0f, {0, 0.72f, 0});
    m.Box({0, 0.2f, 0}, {0.6f, 0.1f, 0.2f}, kWood);
    Disc(m, {0, 0.35f, 0}, 0.18f, 0.02f, kSilver, 10);
    for (int i = 0; i < 3; ++i) {
        const float y = 0.06f + 0.11f * static_cast<float>(i);
        Log(m, {0.0f, y, -0.43f}, 0.06f, 0.8f - 0.2f * static_cast<float>(i), kWood);
    }
    return m;
}

// The warehouse: a wide shed with big double doors and crates stacked before it.
MeshData Warehouse() {
    MeshData m;
    m.Box({0, 0.35f, -0.05f}, {0.95f, 0.7f, 0.8f}, kRoofBrown);
    m.Roof({0, 0.7f, -0.05f}, {1.0f, 0.22f, 0.88f}, kSlate);
    for (float x : {-0.13f, 0.13f}) {
        m.FrontQuad({x, 0.26f, 0.365f}, {0.24f, 0.52f}, kWood);
    }
    for (const glm::vec3& c : {glm::vec3(0.35f, 0.08f, 0.45f), glm::vec3(0.35f, 0.24f, 0.45f),
                               glm::vec3(-0.35f, 0.08f, 0.45f)}) {
        m.Box(c, {0.16f, 0.16f, 0.16f}, kWood);
    }
    return m;
}

// The empty house: grey walls, windows boarded across, a dark roof.
MeshData EmptyHouse() {
    MeshData m = HouseModels::Build({kStone, kRoofBrown, 0.9f, HouseModels::Roof::Gable, 0});
    for (float x : {-0.27f, 0.27f}) {
        for (float tilt : {-30.0f, 30.0f}) {
            const std::size_t first = m.vertices.size();
            const glm::vec3 board{x, 0.6f, 0.485f};
            m.Box(board, {0.24f, 0.04f, 0.02f}, kDarkWood);
            TurnZ(m, first, tilt, board);
        }
    }
    return m;
}

struct Place {
    const char* name;
    MeshData (*build)();
};

const Place kPlaces[] = {
    {"farm", Farm},
    {"farmhouse", Farmhouse},
    {"mill", Mill},
    {"bank", Bank},
    {"cityhall", CityHall},
    {"battalion", Battalion},
    {"barracks", Barracks},
    {"prison", Prison},
    {"castle", Castle},
    {"castlewall", CastleWall},
    {"market", Market},
    {"boathouse", Boathouse},
    {"pier", Pier},
    {"wizardtower", WizardTower},
    {"sawmill", Sawmill},
    {"warehouse", Warehouse},
    {"emptyhouse", EmptyHouse},
};

}  // namespace

void PlaceModels::AddTo(engine::AssetRegistry& assets) {
    for (const Place& p : kPlaces) {
        MeshData m = p.build();
        assets.AddMesh(p.name, HouseModels::FaceTheCamera(m));
    }
}

std::vector<std::string> PlaceModels::Names() {
    std::vector<std::string> names;
    for (const Place& p : kPlaces) {
        names.emplace_back(p.name);
    }
    return names;
}

}  // namespace art
