/*
 * Builds one low-polygon mesh for each row of a table of townspeople and puts it in the asset
 * registry, after rescaling character meshes the registry already holds. A person is assembled
 * from boxes, cylinders and spheres in a common space with the feet at y = 0 and the face towards
 * +z, then stretched to their height and scaled as a whole. The existing meshes must be registered
 * before AddTo runs, as absent ones are passed over. Each call scales whatever it finds there, so
 * it is meant for a single pass. MeshOf reads the same table, which keeps the names it gives out
 * in step with the meshes added.
 */
#include "art/TownsfolkModels.h"

#include <iterator>

#include "art/Palette.h"
#include "engine/assets/AssetRegistry.h"

namespace art {
namespace {

using engine::MeshData;
using namespace palette;

// What sets a person apart: their build, what they wear and what they carry.
enum class Hat { None, Cap, TopHat, Pointed, Peaked, Shako, Hood, Straw, Floppy };
enum class Prop { None, Oar, Staff, Bag, Flag, Spear, Cane, Hammer, Axe, Crate, Sack, Book };

// The table fills these fields by position, so a new field belongs at the end, or every row has to
// change with it.
struct Townsperson {
    // Names the mesh and picks the shirt colour; Build also tests it for details that only certain
    // people have.
    int number;
    float height = 1.08f;  // as tall as the heroes with their hats; more is taller
    // Widens the torso and robe and moves the legs and arms apart; the limbs, head, hat and prop
    // keep their size.
    float girth = 1.0f;    // body width
    Hat hat = Hat::None;
    Prop prop = Prop::None;
    bool robe = false;   // a long coat or dress down to the feet
    bool beard = false;  // white for the old, dark otherwise
    bool apron = false;
    // Also colours the peaked cap, the shako and the hood, so those match the trousers.
    glm::vec4 legs = people::kTownsperson.legs;
    glm::vec4 accent = kGold;  // hat band, sash, tool head
};

// 2 boatman, 4 wizard, 5 mayor, 6 mayor's daughter, 7 banker, 8 pointsman, 9 officer,
// 10 soldier, 11 veteran, 12 gamin, 13 worker, 14 lumberjack, 15 exile, 16 market owner,
// 17 market worker, 18 miller, 19 the exiles' leader.
const Townsperson kTown[] = {
    {2, 1.08f, 1.0f, Hat::Cap, Prop::Oar, false, true, false, {0.15f, 0.2f, 0.4f, 1}, kWood},
    {3, 1.08f, 1.0f, Hat::Straw, Prop::None, false, false, false, {0.35f, 0.3f, 0.25f, 1}, kWood},
    {4, 1.08f, 1.0f, Hat::Pointed, Prop::Staff, true, true, false, kPurple, kGold},
    {5, 1.08f, 1.35f, Hat::TopHat, Prop::None, false, false, false, kBlack, kGold},
    {6, 1.08f, 0.9f, Hat::None, Prop::Book, true, false, false, kRed, kWhite},
    {7, 1.08f, 1.3f, Hat::TopHat, Prop::Bag, false, false, false, kSteel, kDarkGold},
    {8, 1.08f, 1.0f, Hat::Peaked, Prop::Flag, false, false, false, kSteel, kRed},
    {9, 1.08f, 1.05f, Hat::Peaked, Prop::None, false, false, false, kSteel, kGold},
    {10, 1.08f, 1.0f, Hat::Shako, Prop::Spear, false, false, false, kSteel, kRed},
    {11, 1.08f, 1.0f, Hat::Cap, Prop::Cane, false, true, false, kSteel, kDarkWood},
    {12, 1.08f, 0.85f, Hat::Cap, Prop::None, false, false, false, kDarkWood, kRed},
    {13, 1.08f, 1.1f, Hat::Cap, Prop::Hammer, false, false, true, kDarkWood, kSteel},
    {14, 1.10f, 1.3f, Hat::None, Prop::Axe, false, true, false, kDarkWood, kSteel},
    {15, 1.08f, 1.0f, Hat::Hood, Prop::None, true, false, false, kBlack, kSteel},
    {16, 1.08f, 1.35f, Hat::Straw, Prop::None, false, false, true, kDarkWood, kGreen},
    {17, 1.08f, 1.0f, Hat::Cap, Prop::Crate, false, false, true, kDarkWood, kWood},
    {18, 1.08f, 1.2f, Hat::Floppy, Prop::Sack, false, false, true, kWool, kWool},
    {19, 1.15f, 1.05f, Hat::Hood, Prop::Staff, true, true, false, kPurple, kSilver},
};

// Skin and eyes keep their colour whatever the renderer's tint.
constexpr glm::vec4 kSkin = WithAlpha(people::kTownsperson.skin, 0.0f);
constexpr glm::vec4 kEyes = WithAlpha(kInk, 0.0f);

void AddHat(MeshData& m, const Townsperson& p, const glm::vec4& shirt, const glm::vec4& hair) {
    // The top of the hair that Build lays on the head: centre 1.13 plus half of its 0.08 height.
    // Boxes are given by centre and full size, so a change to the head or hair must be carried
    // over here.
    const float top = 1.17f;
    switch (p.hat) {
        case Hat::Cap:
            m.Box({0, top, 0}, {0.36f, 0.08f, 0.36f}, shirt);
            m.Box({0, top - 0.02f, 0.22f}, {0.3f, 0.03f, 0.14f}, shirt);
            break;
        case Hat::TopHat:
            m.Box({0, top - 0.02f, 0}, {0.5f, 0.04f, 0.5f}, kBlack);
            m.Box({0, top + 0.16f, 0}, {0.3f, 0.34f, 0.3f}, kBlack);
            // The band is 0.01 wider than the crown, so it stands out 0.005 on each side instead
            // of flickering in the same plane.
            m.Box({0, top + 0.04f, 0}, {0.31f, 0.06f, 0.31f}, p.accent);
            break;
        case Hat::Pointed:
            m.Cylinder({0, top - 0.04f, 0}, 0.3f, 0.0f, 0.62f, 8, shirt);
            m.Cylinder({0, top - 0.06f, 0}, 0.36f, 0.34f, 0.04f, 8, shirt);
            // At this height the cone has narrowed to a radius of about 0.14, and the ball's
            // centre is about 0.16 from the axis, so it shows on the front of the hat.
            m.Sphere({0.06f, top + 0.3f, 0.15f}, 0.04f, p.accent, 2, 4);
            break;
        case Hat::Peaked:
            m.Box({0, top + 0.04f, 0}, {0.38f, 0.14f, 0.38f}, p.legs);
            m.Box({0, top + 0.0f, 0}, {0.39f, 0.04f, 0.39f}, p.accent);
            m.Box({0, top - 0.03f, 0.24f}, {0.32f, 0.03f, 0.16f}, kBlack);
            break;
        case Hat::Shako:
            m.Box({0, top + 0.14f, 0}, {0.32f, 0.36f, 0.32f}, p.legs);
            // The crown ends at top + 0.32 and the plume starts at top + 0.29, so the two overlap
            // and leave no gap.
            m.Box({0, top + 0.36f, 0.1f}, {0.08f, 0.14f, 0.08f}, p.accent);
            m.Box({0, top - 0.02f, 0.22f}, {0.3f, 0.03f, 0.12f}, kBlack);
            break;
        case Hat::Hood:
            // Set back so that its front ends at z = 0.11 while the head reaches 0.15: the face
            // looks out of the hood instead of being buried in it.
            m.Box({0, 1.0f, -0.09f}, {0.42f, 0.42f, 0.4f}, p.legs);
            m.Cylinder({0, top + 0.02f, -0.06f}, 0.2f, 0.0f, 0.22f, 6, p.legs);
            break;
        case Hat::Straw:
            m.Box({0, top - 0.01f, 0}, {0.66f, 0.03f, 0.66f}, kAmber);
            m.Box({0, top + 0.07f, 0}, {0.32f, 0.14f, 0.32f}, kAmber);
            break;
        case Hat::Floppy:
            m.Sphere({0, top + 0.06f, 0}, 0.24f, kWool, 3, 6);
            break;
        // A bare head still adds geometry, and this applies to everyone without a hat, the
        // lumberjack included.
        case Hat::None:
            // Long hair to the shoulders.
            m.Box({0, 0.86f, -0.16f}, {0.36f, 0.44f, 0.06f}, hair);
            break;
    }
}

void AddProp(MeshData& m, const Townsperson& p) {
    // Does not follow girth. The hand's centre is at 0.26 for girth 1 and at 0.32 for 1.3, so a
    // prop sits closer to a stout person's hand; check both when moving it.
    const float x = 0.38f;  // beside the right hand
    switch (p.prop) {
        case Prop::Oar:
            m.Box({x, 0.8f, 0}, {0.05f, 1.5f, 0.05f}, kWood)
                .Box({x, 0.12f, 0}, {0.05f, 0.3f, 0.16f}, kWood);
            break;
        case Prop::Staff:
            m.Box({x, 0.7f, 0.05f}, {0.06f, 1.4f, 0.06f}, kDarkWood);
            // The shaft ends at 1.4, inside the ball, which spans 1.36 to 1.54.
            m.Sphere({x, 1.45f, 0.05f}, 0.09f, p.accent, 3, 6);
            break;
        case Prop::Bag:
            m.Box({x, 0.42f, 0}, {0.1f, 0.24f, 0.3f}, kDarkWood);
            break;
        case Prop::Flag:
            m.Box({x, 0.8f, 0}, {0.04f, 1.0f, 0.04f}, kDarkWood);
            m.Box({x, 1.16f, 0.16f}, {0.02f, 0.2f, 0.3f}, p.accent);
            break;
        case Prop::Spear:
            m.Box({x, 0.85f, 0}, {0.04f, 1.5f, 0.04f}, kDarkWood);
            // A cylinder starts at its given point and a top radius of 0 closes it to a tip, so
            // the spearhead begins at 1.6, just where the shaft ends.
            m.Cylinder({x, 1.6f, 0}, 0.05f, 0.0f, 0.18f, 4, kSilver);
            break;
        case Prop::Cane:
            m.Box({x, 0.3f, 0.1f}, {0.04f, 0.6f, 0.04f}, p.accent);
            break;
        case Prop::Hammer:
            m.Box({x, 0.45f, 0.08f}, {0.04f, 0.4f, 0.04f}, kWood);
            // The head is at the lower end of the handle, which runs from 0.25 to 0.65: the hammer
            // hangs from the hand.
            m.Box({x, 0.26f, 0.08f}, {0.08f, 0.1f, 0.2f}, p.accent);
            break;
        case Prop::Axe:
            m.Box({x, 0.65f, 0.06f}, {0.05f, 0.9f, 0.05f}, kWood);
            m.Box({x, 1.05f, 0.16f}, {0.03f, 0.2f, 0.22f}, p.accent);
            break;
        case Prop::Crate:
            // Centred on the body and in front of the chest, unlike the props held at the side.
            m.Box({0, 0.62f, 0.3f}, {0.46f, 0.3f, 0.3f}, kWood);
            break;
        case Prop::Sack:
            m.Sphere({0, 1.02f, -0.3f}, 0.26f, kWool, 3, 6);
            break;
        case Prop::Book:
            m.Box({x, 0.5f, 0.06f}, {0.06f, 0.22f, 0.16f}, p.accent);
            break;
        case Prop::None:
            break;
    }
}

// One townsperson, about 1.3 units tall before the characters' scale, facing +z.
MeshData Build(const Townsperson& p) {
    const auto count = static_cast<int>(std::size(people::kTownsfolk));
    // A number past the end of the colour table takes its first entry, so a new person without a
    // colour still builds.
    const glm::vec4 shirt = people::kTownsfolk[p.number < count ? p.number : 0];
    const glm::vec4 hair = people::kTownsperson.hair;
    const float w = p.girth;
    MeshData m;
    if (p.robe) {
        m.Box({0, 0.22f, 0}, {0.44f * w, 0.44f, 0.3f}, shirt);
    } else {
        m.Box({-0.09f * w, 0.2f, 0}, {0.14f, 0.4f, 0.16f}, p.legs);
        m.Box({0.09f * w, 0.2f, 0}, {0.14f, 0.4f, 0.16f}, p.legs);
    }
    // Depth grows much more slowly than width: girth 1.35 makes the torso 0.54 wide but only 0.275
    // deep.
    m.Box({0, 0.59f, 0}, {0.4f * w, 0.4f, 0.24f + 0.1f * (w - 1.0f)}, shirt);
    if (p.apron) {
        // The torso's front is at 0.12 + 0.05 * (w - 1), half its depth. Adding 0.01, half the
        // apron's thickness, rests the apron on that surface at any girth. The mayor's chain uses
        // the same sum, so the two depths must change together.
        m.Box({0, 0.46f, 0.13f + 0.05f * (w - 1.0f)}, {0.34f * w, 0.46f, 0.02f}, kWool);
    }
    if (p.number == 5) {  // the mayor's chain of office
        m.Box({0, 0.72f, 0.13f + 0.05f * (w - 1.0f)}, {0.3f, 0.05f, 0.02f}, p.accent);
    }
    if (p.number == 9) {  // the officer's epaulettes
        m.Box({-0.24f * w, 0.8f, 0}, {0.14f, 0.04f, 0.16f}, p.accent);
        m.Box({0.24f * w, 0.8f, 0}, {0.14f, 0.04f, 0.16f}, p.accent);
    }
    // Half the torso's width plus 0.06. The arm is 0.11 wide, so its inner side clears the torso
    // by 0.005 whatever the girth.
    const float arm = 0.2f * w + 0.06f;
    m.Box({-arm, 0.6f, 0}, {0.11f, 0.36f, 0.12f}, shirt)
        .Box({arm, 0.6f, 0}, {0.11f, 0.36f, 0.12f}, shirt);
    m.Box({-arm, 0.39f, 0}, {0.1f, 0.08f, 0.1f}, kSkin)
        .Box({arm, 0.39f, 0}, {0.1f, 0.08f, 0.1f}, kSkin);
    m.Box({0, 0.95f, 0}, {0.32f, 0.32f, 0.3f}, kSkin);
    // The face is at z = 0.15; the eyes float 0.002 in front of it so that the head does not hide
    // them.
    m.FrontQuad({-0.07f, 0.98f, 0.152f}, {0.05f, 0.07f}, kEyes);
    m.FrontQuad({0.07f, 0.98f, 0.152f}, {0.05f, 0.07f}, kEyes);
    if (p.beard) {
        // The wizard, the veteran and the exiles' leader get white beards; the other bearded
        // people keep the common hair colour.
        const bool old = p.number == 4 || p.number == 11 || p.number == 19;
        m.Box({0, 0.82f, 0.14f}, {0.3f, 0.2f, 0.06f}, old ? kWool : hair);
    }
    m.Box({0, 1.13f, -0.02f}, {0.34f, 0.08f, 0.34f}, hair);
    m.Box({0, 0.98f, -0.15f}, {0.34f, 0.26f, 0.04f}, hair);
    AddHat(m, p, shirt, hair);
    AddProp(m, p);
    // Runs after the hat and prop are added, so they stretch with the body and stay in place on
    // it. Only y changes, and the feet stay on the ground because they are at 0.
    for (engine::MeshVertex& v : m.vertices) {
        v.position.y *= p.height;
    }
    return m;
}

// Takes the mesh by value and scales that copy about the origin, so a mesh still owned by the
// registry is not altered through the caller's pointer.
MeshData Scaled(MeshData mesh, float scale) {
    for (engine::MeshVertex& v : mesh.vertices) {
        v.position *= scale;
    }
    return mesh;
}

}  // namespace

void TownsfolkModels::AddTo(engine::AssetRegistry& assets) {
    if (const MeshData* golem = assets.FindMesh("golem")) {
        // The scaled copy is complete before AddMesh is called, so the pointer from FindMesh is
        // not read once the registry changes.
        assets.AddMesh("golem", Scaled(*golem, kCharacterScale));
    }
    for (const std::string& figure : MeshLibrary::Figures()) {
        for (const std::string& part : MeshLibrary::PartsOf(figure)) {
            if (const MeshData* mesh = assets.FindMesh(part)) {
                // These parts grow by their own factor, not by the character scale used for the
                // golem and the townspeople.
                assets.AddMesh(part, Scaled(*mesh, kFigureGrowth));
            }
        }
    }
    for (const Townsperson& p : kTown) {
        assets.AddMesh(MeshOf(p.number), Scaled(Build(p), kCharacterScale));
    }
}

// Gives a numbered name only to people in the table: 12 gives "person12", while 1 or 20 gives the
// shared "person". That mesh is not built here, so it has to come from elsewhere.
std::string TownsfolkModels::MeshOf(int number) {
    for (const Townsperson& p : kTown) {
        if (p.number == number) {
            return "person" + std::to_string(number);
        }
    }
    return "person";
}

}  // namespace art
