#include "art/MeshLibrary.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "art/Palette.h"
#include "engine/assets/AssetRegistry.h"

namespace art {
namespace {

using engine::MeshData;

using namespace palette;
using namespace palette::model;

// Skin and eyes keep their colour whatever the figure's tint.
constexpr glm::vec4 kSkin = WithAlpha(people::kTownsperson.skin, 0.0f);
constexpr glm::vec4 kEye = WithAlpha(kInk, 0.0f);

// Filled by position, so the order of the fields matters: it differs from Look, which goes skin,
// hair, shirt, legs. Fields left out at the end fall back to untinted skin and eyes and no hat.
struct Outfit {
    glm::vec4 shirt;
    glm::vec4 trousers;
    glm::vec4 hair;
    glm::vec4 skin = kSkin;
    glm::vec4 eyes = kEye;
    bool hat = false;
};

// A person of the story as a model in their palette look; the renderer's tint colours the
// clothes and hair but never the skin.
Outfit Dressed(const Look& look, bool hat = false) {
    // Shirt, legs and hair keep the look's alpha of 1 and take the tint fully; the skin needs its
    // alpha set to 0 here because Look stores it with 1.
    return {look.shirt, look.legs, look.hair, WithAlpha(look.skin, 0.0f), kEye, hat};
}

// A blocky figure about 1.6 units tall, in the parts a pose moves: body with head, eyes and
// hair, two legs and two arms with their hands.
struct FigureParts {
    // Index 0 is the side at negative x, 1 the other, in the order of MeshLibrary::kLegs and
    // kArms. Limbs are stored in place on the figure, not moved to their joint, so a pose has to
    // turn them about kHip and kShoulder.
    MeshData body, legs[2], arms[2];

    MeshData Whole() const {
        MeshData whole = body;
        for (const MeshData* part : {&legs[0], &legs[1], &arms[0], &arms[1]}) {
            whole.vertices.insert(whole.vertices.end(), part->vertices.begin(),
                                  part->vertices.end());
        }
        return whole;
    }
};

FigureParts Figure(const Outfit& o, float size = MeshLibrary::kFigureSize) {
    FigureParts f;
    auto s = [size](glm::vec3 v) { return v * size; };
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1.0f : 1.0f;
        // The joints in the header follow from these boxes: a leg's x 0.09 * 1.4 = 0.126 and top
        // 0.4 * 1.4 = 0.56 give kHip, an arm's x 0.26 * 1.4 = 0.364 and top 0.78 * 1.4 = 1.09 give
        // kShoulder. Change them together, or limbs come loose from the body as they swing.
        f.legs[side].Box(s({0.09f * x, 0.2f, 0}), s({0.14f, 0.4f, 0.16f}), o.trousers);
        f.arms[side].Box(s({0.26f * x, 0.6f, 0}), s({0.11f, 0.36f, 0.12f}), o.shirt);
        f.arms[side].Box(s({0.26f * x, 0.39f, 0}), s({0.1f, 0.08f, 0.1f}), o.skin);
    }
    MeshData& m = f.body;
    m.Box(s({0, 0.59f, 0}), s({0.4f, 0.4f, 0.24f}), o.shirt);
    m.Box(s({0, 0.95f, 0}), s({0.32f, 0.32f, 0.3f}), o.skin);
    // The front of the head is at z 0.15; the eyes lie 0.002 ahead of it so that the face does not
    // cover them.
    m.FrontQuad(s({-0.07f, 0.98f, 0.152f}), glm::vec2(0.05f, 0.07f) * size, o.eyes);
    m.FrontQuad(s({0.07f, 0.98f, 0.152f}), glm::vec2(0.05f, 0.07f) * size, o.eyes);
    m.Box(s({0, 1.13f, -0.02f}), s({0.34f, 0.08f, 0.34f}), o.hair);
    m.Box(s({0, 0.98f, -0.15f}), s({0.34f, 0.26f, 0.04f}), o.hair);
    // The hat takes the hair's colour, and being part of the body mesh it needs no pose of its
    // own.
    if (o.hat) {
        m.Box(s({0, 1.2f, 0}), s({0.36f, 0.08f, 0.36f}), o.hair);
        m.Box(s({0, 1.17f, 0.2f}), s({0.34f, 0.03f, 0.14f}), o.hair);
    }
    return f;
}

// Ground tiles are squashed to a tenth or less of their height, so markings on them stand
// clearly above the top: any closer and they flicker against it at a distance.
constexpr float kDecal = 0.08f;

MeshData Tile(const glm::vec4& color) {
    MeshData m;
    // Centred at -0.1 and 0.2 thick, so the top comes out at y = 0, where the other models stand.
    return m.Slab({0, -0.1f, 0}, {1, 0.2f, 1}, color);
}

MeshData Pavement() {
    MeshData m = Tile(kPavement);
    const glm::vec4 seam = kPavementSeam;
    m.TopQuad({0, kDecal, 0}, {1.0f, 0.03f}, seam);
    return m.TopQuad({0, kDecal, 0}, {0.03f, 1.0f}, seam);
}

MeshData Grass() {
    MeshData m = Tile(kGrass);
    const glm::vec2 patches[] = {{-0.3f, -0.2f}, {0.25f, 0.3f}, {0.1f, -0.35f}};
    for (const auto& p : patches) {
        m.TopQuad({p.x, kDecal, p.y}, {0.16f, 0.12f}, kGrassPatch);
    }
    return m;
}

MeshData Water() {
    MeshData m = Tile(kWater);
    m.TopQuad({-0.2f, kDecal, -0.1f}, {0.3f, 0.04f}, kRipple);
    return m.TopQuad({0.22f, kDecal, 0.25f}, {0.25f, 0.04f}, kRipple);
}

MeshData Tree() {
    MeshData m;
    // The parts overlap in height (trunk to 0.45, cones 0.3 to 0.8 and 0.6 to 1.05), which hides
    // the joints. A top radius of 0 turns a cylinder into a cone.
    m.Cylinder({0, 0, 0}, 0.08f, 0.06f, 0.45f, 6, kWood);
    m.Cylinder({0, 0.3f, 0}, 0.38f, 0.0f, 0.5f, 7, kLeavesLow);
    return m.Cylinder({0, 0.6f, 0}, 0.28f, 0.0f, 0.45f, 7, kLeavesTop);
}

MeshData Fence() {
    MeshData m;
    const glm::vec4 paint = kFencePaint;
    for (float x : {-0.45f, 0.0f, 0.45f}) {
        m.Box({x, 0.22f, 0}, {0.07f, 0.44f, 0.07f}, paint);
    }
    // The rails run the full unit while the posts stop short of it, so fences on neighbouring
    // tiles join into one line.
    m.Box({0, 0.32f, 0}, {1.0f, 0.06f, 0.04f}, paint);
    return m.Box({0, 0.15f, 0}, {1.0f, 0.06f, 0.04f}, paint);
}

// Turns a model built facing +z about `pivot` to face the level camera, which looks down
// at the town from +x: turned to +x and leant back along the camera's sight.
MeshData& FaceTheCamera(MeshData& m, const glm::vec3& pivot) {
    return m.RotateX(0, -45.0f, pivot).RotateY(0, 90.0f, pivot);
}

// A flat round plate facing +z, `thick` through, its middle at `center`.
MeshData& Disc(MeshData& m, const glm::vec3& center, float radius, float thick,
               const glm::vec4& color) {
    const std::size_t first = m.vertices.size();
    m.Cylinder(center - glm::vec3(0, thick * 0.5f, 0), radius, radius, thick, 16, color);
    return m.RotateX(first, 90.0f, center);
}

// A gate across a road (along z), thick enough to read from any side: stone posts, a lintel
// with its lamp, and a planked leaf with crossbars on both faces.
struct GateParts {
    MeshData frame, leaf, lampShut, lampOpen;
};

GateParts Gate() {
    GateParts g;
    for (float z : {-1.85f, 1.85f}) {
        g.frame.Box({0, 1.15f, z}, {0.6f, 2.3f, 0.35f}, kExitStone);
    }
    g.frame.Box({0, 2.42f, 0}, {0.64f, 0.3f, 4.1f}, kExitStone);
    g.leaf.Box({0, 1.0f, 0}, {0.26f, 1.8f, 3.36f}, kDoor);
    for (float y : {0.45f, 1.55f}) {
        g.leaf.Box({0, y, 0}, {0.34f, 0.22f, 3.2f}, kDoorPanel);
    }
    for (float z : {-0.84f, 0.0f, 0.84f}) {
        g.leaf.Box({0, 1.0f, z}, {0.3f, 1.7f, 0.06f}, kDoorPanel);
    }
    g.leaf.Sphere({0.2f, 1.0f, -1.3f}, 0.08f, kGold, 2, 4)
        .Sphere({-0.2f, 1.0f, -1.3f}, 0.08f, kGold, 2, 4);
    // Shut, a no-entry sign (a bar across a red disc); open, a green ring: told apart by
    // their shape as well as their colour.
    const glm::vec3 sign{0, 3.05f, 0};
    Disc(g.lampShut, sign, 0.5f, 0.1f, kAwningRed);
    g.lampShut.Box(sign, {0.72f, 0.18f, 0.16f}, kWhite);
    FaceTheCamera(g.lampShut, sign);
    Disc(g.lampOpen, sign, 0.5f, 0.1f, kExitGlow);
    Disc(g.lampOpen, sign, 0.26f, 0.16f, kInk);
    FaceTheCamera(g.lampOpen, sign);
    return g;
}

// Rubble fallen across a road (along z): a heap of boulders and broken planks.
MeshData Rubble() {
    MeshData m;
    const struct {
        glm::vec3 at;
        float radius;
        glm::vec4 color;
    } rocks[] = {
        {{0.0f, 0.5f, -1.2f}, 0.75f, kGolemRock}, {{0.2f, 0.55f, 0.3f}, 0.85f, kStone},
        {{-0.3f, 0.4f, 1.4f}, 0.6f, kGolemDark},  {{0.3f, 1.2f, -0.5f}, 0.5f, kGolemDark},
        {{-0.4f, 1.1f, 0.8f}, 0.45f, kGolemRock}, {{0.5f, 0.3f, 1.7f}, 0.35f, kStone},
    };
    for (const auto& rock : rocks) {
        m.Sphere(rock.at, rock.radius, rock.color, 3, 6);
    }
    // Remembers where the plank's vertices begin, so that the turn below tilts the plank about its
    // own centre and leaves the boulders as they are.
    const std::size_t planks = m.vertices.size();
    m.Box({0.0f, 1.3f, 0.2f}, {0.18f, 0.12f, 2.6f}, kWood);
    m.RotateX(planks, 25.0f, {0.0f, 1.3f, 0.2f});
    return m;
}

// A flat arrow pointing +z, lying just above the road.
MeshData TurnArrow() {
    MeshData m;
    m.TopQuad({0.0f, 0.03f, -0.25f}, {0.3f, 0.6f}, kTurnArrow);
    return m.Triangle({-0.45f, 0.03f, 0.05f}, {0.0f, 0.03f, 0.6f}, {0.45f, 0.03f, 0.05f},
                      kTurnArrow);
}

MeshData Button() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.32f, 0.3f, 0.05f, 10, kButtonBase);
    return m.Cylinder({0, 0.05f, 0}, 0.2f, 0.18f, 0.07f, 10, kButtonTop);
}

MeshData JumpPad() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.42f, 0.4f, 0.06f, 12, kJumpPadBase);
    m.Cylinder({0, 0.06f, 0}, 0.34f, 0.34f, 0.02f, 12, kJumpPadTop);
    for (float z : {-0.12f, 0.08f}) {
        // The arrowheads point to +z and lie 0.005 above the disc, whose top is at 0.06 + 0.02 =
        // 0.08.
        m.Triangle({-0.15f, 0.085f, z}, {0.0f, 0.085f, z + 0.14f}, {0.15f, 0.085f, z},
                   kJumpPadArrow);
    }
    return m;
}

// Pick-ups stand facing the camera and sway a little (see Pose), so they never turn edge-on.
MeshData Key() {
    MeshData m;
    const glm::vec3 ring{0, 1.05f, 0};
    Disc(m, ring, 0.36f, 0.09f, kGold);
    Disc(m, ring, 0.15f, 0.13f, kDarkGold);
    m.Box({0, 0.52f, 0}, {0.14f, 0.7f, 0.09f}, kGold);
    m.Box({0.15f, 0.24f, 0}, {0.24f, 0.11f, 0.09f}, kGold);
    m.Box({0.15f, 0.45f, 0}, {0.24f, 0.11f, 0.09f}, kGold);
    return FaceTheCamera(m, {0, 0.65f, 0});
}

MeshData Coin() {
    MeshData m;
    const glm::vec3 middle{0, 0.6f, 0};
    Disc(m, middle, 0.4f, 0.08f, kGold);
    Disc(m, middle, 0.3f, 0.1f, kDarkGold);
    Disc(m, middle, 0.23f, 0.12f, kGold);
    return FaceTheCamera(m, middle);
}

// Over a task point: a speech bubble with three dots, someone to talk to here; high and a
// little beyond the spot, so it never stands before the face of whoever waits there.
MeshData Bubble() {
    MeshData m;
    const glm::vec3 middle{0, 3.0f, 0};
    m.Box(middle, {1.1f, 0.72f, 0.14f}, kPaper);
    m.Box(middle + glm::vec3(-0.2f, -0.42f, 0), {0.22f, 0.2f, 0.14f}, kPaper);
    m.Box(middle + glm::vec3(-0.28f, -0.56f, 0), {0.12f, 0.12f, 0.14f}, kPaper);
    for (float x : {-0.3f, 0.0f, 0.3f}) {
        m.Box(middle + glm::vec3(x, 0, 0), {0.15f, 0.15f, 0.18f}, kInk);
    }
    FaceTheCamera(m, middle);
    for (engine::MeshVertex& v : m.vertices) {
        v.position.x -= 0.7f;
    }
    return m;
}

MeshData Bonus() {
    MeshData m;
    const glm::vec4 glass = kBonusGlass;
    // An hourglass: the lower cone narrows to a point at 0.08 + 0.25 = 0.33, where the upper one
    // starts to widen.
    m.Cylinder({0, 0.08f, 0}, 0.18f, 0.0f, 0.25f, 8, glass);
    m.Cylinder({0, 0.33f, 0}, 0.0f, 0.18f, 0.25f, 8, glass);
    m.Cylinder({0, 0.02f, 0}, 0.22f, 0.22f, 0.06f, 8, kWood);
    return m.Cylinder({0, 0.58f, 0}, 0.22f, 0.22f, 0.06f, 8, kWood);
}

MeshData Item() {
    MeshData m;
    m.Box({0, 0.2f, 0}, {0.36f, 0.36f, 0.36f}, kViolet);
    // The ribbons are slightly larger than the 0.36 box, 0.01 out at each side and 0.005 at the
    // top, so they show on its faces.
    m.Box({0, 0.2f, 0}, {0.38f, 0.37f, 0.08f}, kGold);
    m.Box({0, 0.2f, 0}, {0.08f, 0.37f, 0.38f}, kGold);
    return m.Sphere({0, 0.42f, 0}, 0.07f, kGold, 2, 4);
}

MeshData Exit() {
    MeshData m;
    const glm::vec4 stone = kExitStone;
    m.Box({-0.45f, 0.6f, 0}, {0.16f, 1.2f, 0.2f}, stone);
    m.Box({0.45f, 0.6f, 0}, {0.16f, 1.2f, 0.2f}, stone);
    m.Box({0, 1.25f, 0}, {1.1f, 0.16f, 0.24f}, stone);
    // The light is 0.74 wide, just the gap between the posts, whose inner sides are at 0.45 - 0.08
    // = 0.37 from the middle.
    return m.Box({0, 0.6f, 0}, {0.74f, 1.2f, 0.04f}, kExitGlow);
}

MeshData Trap() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.35f, 0.33f, 0.04f, 10, kTrapBase);
    for (int i = 0; i < 8; ++i) {
        // Each spike is made at the same place on +x and then turned by its own multiple of 45
        // degrees. Starting the turn at `first` leaves the base and the earlier spikes where they
        // are.
        const std::size_t first = m.vertices.size();
        m.Cylinder({0.26f, 0.04f, 0}, 0.04f, 0.0f, 0.14f, 4, kTrapSpike);
        m.RotateY(first, 45.0f * static_cast<float>(i));
    }
    return m;
}

MeshData Fire() {
    MeshData m;
    m.Box({0, 0.04f, 0}, {0.5f, 0.08f, 0.1f}, kWood).Box({0, 0.04f, 0}, {0.1f, 0.08f, 0.5f}, kWood);
    m.Cylinder({0, 0.05f, 0}, 0.22f, 0.0f, 0.55f, 6, kFireOuter);
    m.Cylinder({0.05f, 0.05f, 0.03f}, 0.14f, 0.0f, 0.4f, 5, kFireMiddle);
    return m.Cylinder({-0.03f, 0.05f, -0.02f}, 0.08f, 0.0f, 0.28f, 5, kFireCore);
}

MeshData Stone() {
    MeshData m;
    return m.Sphere({0, 0.4f, 0}, 0.4f, kStone, 3, 6);
}

FigureParts Enemy() {
    Outfit o{kEnemyShirt, kEnemyTrousers, kEnemyHair, kEnemySkin, kEnemyEyes, false};
    FigureParts f = Figure(o);
    // The horns are added after Figure has scaled its parts, so they need the same scaling here.
    // They start at 1.17, the top of the hair, and go into the body part to stay on the head.
    for (float x : {-0.1f, 0.1f}) {
        f.body.Cylinder(glm::vec3(x, 1.17f, 0) * MeshLibrary::kFigureSize,
                        0.05f * MeshLibrary::kFigureSize, 0.0f, 0.15f * MeshLibrary::kFigureSize, 4,
                        kEnemyHorn);
    }
    return f;
}

// Has to match the names AddTo gives to AddFigure. A name listed here but not registered that way
// would count as a figure with no part meshes behind it.
const char* const kFigures[] = {"hero", "heroRich", "heroJack", "person", "enemy"};

// Registers six meshes, such as "hero", "hero#body" and "hero#legL", under the same names that
// PartsOf returns.
void AddFigure(engine::AssetRegistry& assets, const std::string& name, const FigureParts& f) {
    assets.AddMesh(name, f.Whole());
    assets.AddMesh(name + MeshLibrary::kBody, f.body);
    for (int side = 0; side < 2; ++side) {
        assets.AddMesh(name + MeshLibrary::kLegs[side], f.legs[side]);
        assets.AddMesh(name + MeshLibrary::kArms[side], f.arms[side]);
    }
}

void AddGate(engine::AssetRegistry& assets, const std::string& name) {
    const GateParts g = Gate();
    // The whole gate is the shut one: it is joined from the frame, the leaf and the shut lamp, and
    // the open lamp is to be had as a part.
    MeshData whole = g.frame;
    for (const MeshData* part : {&g.leaf, &g.lampShut}) {
        whole.vertices.insert(whole.vertices.end(), part->vertices.begin(), part->vertices.end());
    }
    assets.AddMesh(name, whole);
    assets.AddMesh(name + MeshLibrary::kGateFrame, g.frame);
    assets.AddMesh(name + MeshLibrary::kGateLeaf, g.leaf);
    assets.AddMesh(name + MeshLibrary::kLampShut, g.lampShut);
    assets.AddMesh(name + MeshLibrary::kLampOpen, g.lampOpen);
}

MeshData Golem() {
    MeshData m;
    const glm::vec4 rock = kGolemRock;
    const glm::vec4 dark = kGolemDark;
    m.Box({-0.2f, 0.3f, 0}, {0.3f, 0.6f, 0.35f}, dark)
        .Box({0.2f, 0.3f, 0}, {0.3f, 0.6f, 0.35f}, dark);
    m.Box({0, 0.95f, 0}, {0.9f, 0.75f, 0.55f}, rock);
    m.Box({-0.6f, 0.75f, 0}, {0.28f, 0.8f, 0.3f}, dark)
        .Box({0.6f, 0.75f, 0}, {0.28f, 0.8f, 0.3f}, dark);
    m.Box({0, 1.5f, 0.05f}, {0.4f, 0.36f, 0.4f}, rock);
    // The eye colour has alpha 0, so the eyes keep their glow on a tinted golem. The golem is a
    // single mesh and not among kFigures.
    m.Box({-0.09f, 1.53f, 0.26f}, {0.08f, 0.06f, 0.01f}, kGolemEye);
    return m.Box({0.09f, 1.53f, 0.26f}, {0.08f, 0.06f, 0.01f}, kGolemEye);
}

MeshData Flag() {
    MeshData m;
    m.Cylinder({0, 0, 0}, 0.03f, 0.025f, 1.4f, 6, kFlagPole);
    m.Sphere({0, 1.42f, 0}, 0.05f, kGold, 2, 4);
    return m.Box({0.28f, 1.18f, 0}, {0.5f, 0.32f, 0.02f}, kFlagCloth);
}

}  // namespace

void MeshLibrary::AddTo(engine::AssetRegistry& assets) {
    assets.AddMesh("road", Tile(kRoad));
    assets.AddMesh("kerb", Tile(kKerb));
    assets.AddMesh("pavement", Pavement());
    assets.AddMesh("grass", Grass());
    assets.AddMesh("water", Water());
    assets.AddMesh("tree", Tree());
    assets.AddMesh("fence", Fence());
    AddGate(assets, "door");
    assets.AddMesh("rubble", Rubble());
    assets.AddMesh("button", Button());
    assets.AddMesh("jumppad", JumpPad());
    assets.AddMesh("turnarrow", TurnArrow());
    assets.AddMesh("key", Key());
    assets.AddMesh("coin", Coin());
    assets.AddMesh("bubble", Bubble());
    assets.AddMesh("bonus", Bonus());
    assets.AddMesh("item", Item());
    assets.AddMesh("exit", Exit());
    assets.AddMesh("trap", Trap());
    assets.AddMesh("fire", Fire());
    assets.AddMesh("stone", Stone());
    assets.AddMesh("flag", Flag());
    AddFigure(assets, "hero", Figure(Dressed(people::kHero)));
    AddFigure(assets, "heroRich", Figure(Dressed(people::kRich, true)));
    AddFigure(assets, "heroJack", Figure(Dressed(people::kJack)));
    // The townspeople share one figure: the shirt takes each person's colour fully and the
    // trousers a little of it.
    const Look& town = people::kTownsperson;
    AddFigure(assets, "person",
              Figure({town.shirt, WithAlpha(town.legs, 0.3f), WithAlpha(town.hair, 0.0f)}));
    AddFigure(assets, "enemy", Enemy());
    assets.AddMesh("golem", Golem());
}

bool MeshLibrary::IsFigure(const std::string& mesh) {
    // Compares the text of the whole name, so "hero" is a figure but its part "hero#body" is not.
    return std::find(std::begin(kFigures), std::end(kFigures), mesh) != std::end(kFigures);
}

std::vector<std::string> MeshLibrary::Figures() {
    // The braces hold a begin and an end, not two names: the vector is filled from that range with
    // one string per figure.
    return {std::begin(kFigures), std::end(kFigures)};
}

std::vector<std::string> MeshLibrary::PartsOf(const std::string& figure) {
    // The name is not checked: for a model that is not a figure, such as "golem", the part names
    // come back all the same though AddTo registers no such meshes.
    return {
        figure,           figure + kBody, figure + kLegs[0], figure + kLegs[1], figure + kArms[0],
        figure + kArms[1]};
}

}  // namespace art
