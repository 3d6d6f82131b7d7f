#include "art/HouseModels.h"

#include <cmath>

#include "art/Palette.h"
#include "engine/assets/AssetRegistry.h"

namespace art {
namespace {

using engine::MeshData;
using namespace palette;
using namespace palette::model;

constexpr float kWall = 0.9f;        // the walls' footprint in the unit square
constexpr float kFront = kWall / 2;  // the front face's z
// Doors and windows stand out of the wall enough to stay in front of it on a 16-bit depth
// buffer at the level camera's distance.
constexpr float kPane = kFront + 0.015f;

void AddRoof(MeshData& m, const HouseModels::Style& s) {
    switch (s.shape) {
        case HouseModels::Roof::Gable:
            m.Roof({0, s.height, 0}, {1.0f, 0.5f, 1.0f}, s.roof);
            break;
        case HouseModels::Roof::Hip: {
            // A square pyramid: four sides turned so its edges follow the walls.
            const std::size_t first = m.vertices.size();
            m.Cylinder({0, s.height - 0.02f, 0}, 0.74f, 0.0f, 0.44f, 4, s.roof);
            m.RotateY(first, 45.0f);
            break;
        }
        case HouseModels::Roof::Flat:
            m.Box({0, s.height + 0.02f, 0}, {0.96f, 0.06f, 0.96f}, s.roof);
            for (float z : {-0.45f, 0.45f}) {
                m.Box({0, s.height + 0.1f, z}, {0.96f, 0.1f, 0.06f}, s.roof);
            }
            break;
    }
}

void AddFront(MeshData& m, const HouseModels::Style& s) {
    m.FrontQuad({0, 0.25f, kPane}, {0.2f, 0.5f}, kDoor);
    for (float y = 0.6f; y < s.height - 0.1f; y += 0.35f) {
        for (float x : {-0.27f, 0.27f}) {
            m.FrontQuad({x, y, kPane}, {0.18f, 0.18f}, kWindowGlass);
            if (s.shutters.a > 0.0f) {
                for (float side : {-0.13f, 0.13f}) {
                    m.FrontQuad({x + side, y, kPane}, {0.07f, 0.2f}, s.shutters);
                }
            }
        }
    }
    if (s.awning.a > 0.0f) {
        for (int i = 0; i < 3; ++i) {
            const glm::vec4& stripe = i % 2 == 0 ? s.awning : kAwningWhite;
            m.Box({-0.12f + 0.12f * static_cast<float>(i), 0.56f, kFront + 0.05f},
                  {0.12f, 0.04f, 0.1f}, stripe);
        }
    }
}

struct Variant {
    const char* name;
    HouseModels::Style style;
};

// Cream and red, blue and slate, tall pink, green under thatch, a yellow shop, a white long
// house: no two share walls, roof or outline.
const Variant kVariants[] = {
    {"house", {kHouseWall, kHouseRoof}},
    {"cottage", {kWallBlue, kSlate, 0.6f, HouseModels::Roof::Hip, 1, kWhite}},
    {"townhouse", {kWallPink, kRoofBrown, 1.3f, HouseModels::Roof::Flat, 2}},
    {"thatchhouse", {kWallGreen, kThatch, 0.75f, HouseModels::Roof::Gable, 0, kShutter}},
    {"shophouse",
     {kWallYellow, kRoofGreen, 1.0f, HouseModels::Roof::Hip, 1, {0, 0, 0, 0}, kAwningRed}},
    {"longhouse", {kWallWhite, kCastleRoof, 0.8f, HouseModels::Roof::Gable, 2, kBlue}},
};

}  // namespace

MeshData HouseModels::Build(const Style& style) {
    MeshData m;
    m.Box({0, style.height * 0.5f, 0}, {kWall, style.height, kWall}, style.walls);
    AddRoof(m, style);
    for (int i = 0; i < style.chimneys; ++i) {
        const float x = i == 0 ? 0.25f : -0.25f;
        m.Box({x, style.height + 0.3f, -0.2f}, {0.12f, 0.35f, 0.12f}, kChimney);
    }
    AddFront(m, style);
    return m;
}

MeshData& HouseModels::FaceTheCamera(MeshData& m) {
    return m.RotateY(0, 90.0f);
}

std::vector<std::string> HouseModels::Variants() {
    std::vector<std::string> names;
    for (const Variant& v : kVariants) {
        names.emplace_back(v.name);
    }
    return names;
}

void HouseModels::AddTo(engine::AssetRegistry& assets) {
    for (const Variant& v : kVariants) {
        MeshData m = Build(v.style);
        assets.AddMesh(v.name, FaceTheCamera(m));
    }
}

}  // namespace art
