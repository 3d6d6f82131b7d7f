// How the town of world 1 reads: each named place of the story stands where the story puts it
// in a model of its own, no two neighbouring houses look alike, every long street has things
// beside it, the standing things keep off the roads and out of the way of whoever runs or
// waits there, and the animals (the farm's and the beetle) are drawn as animals.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../engine/EventLog.h"
#include "app/level/LevelBuilder.h"
#include "art/AnimalModels.h"
#include "art/GameArtFixture.h"
#include "art/HouseModels.h"
#include "art/PlaceModels.h"
#include "art/StreetProps.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "level/data/LevelData.h"
#include "level/objects/AnimalLogic.h"
#include "level/objects/FiendLogic.h"

namespace {

// A rectangle on the ground: x and z from `lo` to `hi`.
struct Area {
    glm::vec2 lo, hi;

    bool Overlaps(const Area& o) const {
        return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
    }
    float Gap(const Area& o) const {
        const glm::vec2 apart = glm::max(glm::max(o.lo - hi, lo - o.hi), glm::vec2(0.0f));
        return glm::length(apart);
    }
    float Gap(glm::vec2 p) const { return Gap(Area{p, p}); }
};

const LevelData& Town() {
    static const LevelLoadResult loaded =
        LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
    if (!loaded) {
        ADD_FAILURE() << loaded.error;
        static const LevelData empty;
        return empty;
    }
    return *loaded.data;
}

bool Among(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsGround(const std::string& mesh) {
    return Among({"road", "grass", "water", "pavement", "kerb"}, mesh);
}

// The ground a decoration's model covers: its mesh's extent, sized and turned as the entry says.
Area Footprint(const LevelEntry& e) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& v : GameAssets().Mesh(e.Text("mesh")).vertices) {
        lo = glm::min(lo, glm::vec2(v.position.x, v.position.z));
        hi = glm::max(hi, glm::vec2(v.position.x, v.position.z));
    }
    const glm::vec2 size = e.Point("size");
    const float yaw = glm::radians(e.Number("yaw"));
    Area area{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const glm::vec2 corner : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)}) {
        const glm::vec2 c = corner * size;
        const glm::vec2 turned(c.x * std::cos(yaw) + c.y * std::sin(yaw),
                               -c.x * std::sin(yaw) + c.y * std::cos(yaw));
        area.lo = glm::min(area.lo, e.at + turned);
        area.hi = glm::max(area.hi, e.at + turned);
    }
    return area;
}

std::vector<Area> Roads() {
    std::vector<Area> roads;
    for (const LevelEntry* e : Town().OfKind("road")) {
        const float half = e->Number("width") / 2;
        const glm::vec2 from = e->Point("from"), to = e->Point("to");
        roads.push_back({glm::min(from, to) - half, glm::max(from, to) + half});
    }
    return roads;
}

std::vector<const LevelEntry*> Decorations(const std::vector<std::string>& meshes) {
    std::vector<const LevelEntry*> found;
    for (const LevelEntry* e : Town().OfKind("decoration")) {
        if (Among(meshes, e->Text("mesh"))) {
            found.push_back(e);
        }
    }
    return found;
}

std::vector<std::string> StreetThings() {
    std::vector<std::string> things = art::StreetProps::Names();
    things.push_back("tree");
    return things;
}

// Each place of the story and the entry (task point or townsperson) the story meets it at.
const struct {
    const char* model;
    const char* at;
} kPlaces[] = {
    {"farm", "task40"},
    {"farmhouse", "task21"},
    {"mill", "Miller"},
    {"bank", "Banker"},
    {"cityhall", "PercBammerLogic"},
    {"battalion", "Officer"},
    {"barracks", "task33"},
    {"prison", "task38"},
    {"castle", "Harbos"},
    {"market", "Mizeron"},
    {"pier", "task1"},
    {"boathouse", "task3"},
    {"wizardtower", "task18"},
    {"sawmill", "SawmillWorker"},
    {"warehouse", "task47"},
    {"emptyhouse", "task2"},
};

// A place's model stands within this of where the story meets it, and nowhere else.
constexpr float kNearItsPoint = 16.0f;

TEST(TownLooksTest, EachPlaceOfTheStoryStandsThereInItsOwnModelAndNowhereElse) {
    for (const auto& place : kPlaces) {
        SCOPED_TRACE(place.model);
        const LevelEntry* point = Town().FindById(place.at);
        ASSERT_NE(point, nullptr) << place.at;
        const auto models = Decorations({place.model});
        EXPECT_FALSE(models.empty()) << "the town has no " << place.model;
        for (const LevelEntry* e : models) {
            EXPECT_LE(Footprint(*e).Gap(point->at), kNearItsPoint)
                << place.model << " at " << e->at.x << ", " << e->at.y << " is far from "
                << place.at;
        }
    }
}

// Houses whose footprints come this close are neighbours: across a street or side by side.
constexpr float kNeighbours = 12.0f;

TEST(TownLooksTest, NoTwoNeighbouringHousesAreTheSame) {
    const auto houses = Decorations(art::HouseModels::Variants());
    ASSERT_GE(houses.size(), 20u);
    std::set<std::string> used;
    for (std::size_t i = 0; i < houses.size(); ++i) {
        used.insert(houses[i]->Text("mesh"));
        for (std::size_t j = i + 1; j < houses.size(); ++j) {
            if (Footprint(*houses[i]).Gap(Footprint(*houses[j])) <= kNeighbours) {
                EXPECT_NE(houses[i]->Text("mesh"), houses[j]->Text("mesh"))
                    << "houses at " << houses[i]->at.x << ", " << houses[i]->at.y << " and "
                    << houses[j]->at.x << ", " << houses[j]->at.y;
            }
        }
    }
    EXPECT_EQ(used.size(), art::HouseModels::Variants().size()) << "a variant is never built";
}

TEST(TownLooksTest, StandingThingsKeepOffTheRoadsAndStreetPropsOffTheWater) {
    const std::vector<Area> roads = Roads();
    std::vector<Area> water;
    for (const LevelEntry* e : Decorations({"water"})) {
        water.push_back(Footprint(*e));
    }
    for (const LevelEntry* e : Town().OfKind("decoration")) {
        const std::string mesh = e->Text("mesh");
        if (IsGround(mesh)) {
            continue;
        }
        const Area area = Footprint(*e);
        for (const Area& road : roads) {
            EXPECT_FALSE(area.Overlaps(road))
                << mesh << " at " << e->at.x << ", " << e->at.y << " stands on a road";
        }
        for (const Area& pool : water) {
            EXPECT_TRUE(!Among(art::StreetProps::Names(), mesh) || !area.Overlaps(pool))
                << mesh << " at " << e->at.x << ", " << e->at.y << " stands in the water";
        }
    }
}

// Street things leave room around whoever stands or waits off the road, and never stand in a
// house or a place.
TEST(TownLooksTest, StreetThingsKeepOutOfTheWayOfPeopleAndBuildings) {
    std::vector<std::string> buildings = art::HouseModels::Variants();
    for (const std::string& place : art::PlaceModels::Names()) {
        buildings.push_back(place);
    }
    const auto built = Decorations(buildings);
    for (const LevelEntry* thing : Decorations(StreetThings())) {
        SCOPED_TRACE(thing->Text("mesh") + " at " + std::to_string(thing->at.x) + ", " +
                     std::to_string(thing->at.y));
        const Area area = Footprint(*thing);
        for (const LevelEntry* b : built) {
            EXPECT_GE(area.Gap(Footprint(*b)), 0.5f) << b->Text("mesh");
        }
        for (const LevelEntry& e : Town().entries) {
            if (e.kind != "decoration" && e.kind != "road" && e.kind != "group") {
                EXPECT_GE(area.Gap(e.at), 2.0f) << e.Label();
            }
        }
    }
}

// Every long street has trees or street things beside it, so it reads apart from the next.
TEST(TownLooksTest, EveryLongStreetHasThingsBesideIt) {
    const auto things = Decorations(StreetThings());
    for (const LevelEntry* road : Town().OfKind("road")) {
        const glm::vec2 from = road->Point("from"), to = road->Point("to");
        if (glm::distance(from, to) < 24.0f) {
            continue;
        }
        const float half = road->Number("width") / 2;
        const Area street{glm::min(from, to) - half, glm::max(from, to) + half};
        int beside = 0;
        for (const LevelEntry* t : things) {
            beside += Footprint(*t).Gap(street) <= 4.0f ? 1 : 0;
        }
        EXPECT_GE(beside, 2) << "the street from " << from.x << ", " << from.y << " to " << to.x
                             << ", " << to.y << " is bare";
    }
}

TEST(TownLooksTest, TheAnimalsAreDrawnAsAnimalsAndTheFarmHasEveryKind) {
    enginetest::World world;
    LevelBuilder::Build(world.scene(), Town());
    world.Frame();
    std::set<std::string> kinds;
    const auto animals = world.scene().FindObjectsOfType<AnimalLogic>();
    ASSERT_FALSE(animals.empty());
    for (AnimalLogic* animal : animals) {
        const auto* body = animal->gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(Among(art::AnimalModels::Names(), body->mesh)) << body->mesh;
        kinds.insert(body->mesh);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"cow", "sheep", "chicken"}));
    const auto beetles = world.scene().FindObjectsOfType<FiendLogic>();
    ASSERT_EQ(beetles.size(), 1u);
    EXPECT_EQ(beetles.front()->gameObject().GetComponent<engine::MeshRenderer>()->mesh, "beetle");
}

}  // namespace
