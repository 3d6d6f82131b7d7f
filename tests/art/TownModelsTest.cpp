// The town's own models: every named place of the story has a model no other place shares,
// each draws a picture of several colours, the houses' variants differ in walls, roof and
// outline, standing models keep to the footprint their level entry gives them, and the farm's
// animals are figures of their own at a size that reads beside the people.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "art/AnimalModels.h"
#include "art/GameArtFixture.h"
#include "art/HouseModels.h"
#include "art/ModelPreview.h"
#include "art/PlaceModels.h"
#include "art/StreetProps.h"

namespace {

struct Bounds {
    glm::vec3 lo{1e9f};
    glm::vec3 hi{-1e9f};
};

Bounds BoundsOf(const std::string& name) {
    Bounds b;
    for (const auto& v : GameAssets().Mesh(name).vertices) {
        b.lo = glm::min(b.lo, v.position);
        b.hi = glm::max(b.hi, v.position);
    }
    return b;
}

std::vector<glm::vec3> Outline(const std::string& name) {
    std::vector<glm::vec3> points;
    for (const auto& v : GameAssets().Mesh(name).vertices) {
        points.push_back(v.position);
    }
    return points;
}

std::set<std::string> ColoursOf(const std::string& name) {
    std::set<std::string> colours;
    for (const auto& v : GameAssets().Mesh(name).vertices) {
        colours.insert(std::to_string(v.color.r) + "," + std::to_string(v.color.g) + "," +
                       std::to_string(v.color.b));
    }
    return colours;
}

int PictureColours(const engine::Image& picture) {
    std::set<int> seen;
    for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
        if (picture.rgba[i + 3] != 0) {
            // Shading aside: colours counted in coarse steps.
            seen.insert(picture.rgba[i] / 32 * 64 + picture.rgba[i + 1] / 32 * 8 +
                        picture.rgba[i + 2] / 32);
        }
    }
    return static_cast<int>(seen.size());
}

// The places the story's dialogs and quest log name, and the model each is drawn with.
const struct {
    const char* place;
    const char* model;
} kStoryPlaces[] = {
    {"the farm's barn and paddock", "farm"},
    {"the farmhouse", "farmhouse"},
    {"the mill", "mill"},
    {"the bank", "bank"},
    {"the city hall", "cityhall"},
    {"the Battalion", "battalion"},
    {"the barracks", "barracks"},
    {"the prison", "prison"},
    {"the castle", "castle"},
    {"the market", "market"},
    {"the lake's pier", "pier"},
    {"the boatman's house", "boathouse"},
    {"the wizard's tower", "wizardtower"},
    {"the sawmill", "sawmill"},
    {"the warehouse", "warehouse"},
    {"the empty house", "emptyhouse"},
};

TEST(TownModels, EveryNamedPlaceHasAModelOfItsOwnThatDraws) {
    std::set<std::string> models;
    std::vector<std::vector<glm::vec3>> outlines;
    for (const auto& p : kStoryPlaces) {
        SCOPED_TRACE(p.place);
        ASSERT_NE(GameAssets().FindMesh(p.model), nullptr) << p.model;
        EXPECT_TRUE(models.insert(p.model).second) << p.model << " names two places";
        outlines.push_back(Outline(p.model));
        const engine::Image picture = art::ModelPreview::Draw(GameAssets().Mesh(p.model), 128);
        EXPECT_GE(art::ModelPreview::Coverage(picture), 0.1) << p.model;
        EXPECT_GE(PictureColours(picture), 4) << p.model;
        for (const auto& house : art::HouseModels::Variants()) {
            EXPECT_NE(Outline(p.model), Outline(house)) << p.model << " is the " << house;
        }
    }
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        for (std::size_t j = i + 1; j < outlines.size(); ++j) {
            EXPECT_NE(outlines[i], outlines[j])
                << kStoryPlaces[i].model << " and " << kStoryPlaces[j].model << " are one model";
        }
    }
}

TEST(TownModels, HouseVariantsDifferInWallsRoofAndOutline) {
    const std::vector<std::string> houses = art::HouseModels::Variants();
    ASSERT_GE(houses.size(), 5u);
    std::set<float> heights;
    for (std::size_t i = 0; i < houses.size(); ++i) {
        heights.insert(BoundsOf(houses[i]).hi.y);
        for (std::size_t j = i + 1; j < houses.size(); ++j) {
            SCOPED_TRACE(houses[i] + " and " + houses[j]);
            EXPECT_NE(Outline(houses[i]), Outline(houses[j]));
            // Walls and roof are the two largest colours; neither pair may match.
            EXPECT_NE(ColoursOf(houses[i]), ColoursOf(houses[j]));
            EXPECT_NE(GameAssets().Mesh(houses[i]).vertices.front().color,
                      GameAssets().Mesh(houses[j]).vertices.front().color)
                << "same walls";
        }
    }
    EXPECT_GE(heights.size(), 4u) << "the variants' outlines rise to too few heights";
}

// A standing model fills about its unit square and stands on the ground, so the size its level
// entry gives is the ground it covers and the checks that keep it off the roads hold.
TEST(TownModels, StandingModelsKeepToTheirFootprintAndStayLowPoly) {
    std::vector<std::string> standing = art::PlaceModels::Names();
    for (const auto& names : {art::HouseModels::Variants(), art::StreetProps::Names()}) {
        standing.insert(standing.end(), names.begin(), names.end());
    }
    for (const std::string& name : standing) {
        SCOPED_TRACE(name);
        const Bounds b = BoundsOf(name);
        EXPECT_NEAR(b.lo.y, 0.0f, 0.02f);
        EXPECT_GT(b.hi.y, 0.1f);
        for (float edge : {b.lo.x, b.lo.z, -b.hi.x, -b.hi.z}) {
            EXPECT_GE(edge, -0.55f);
        }
        EXPECT_LE(GameAssets().Mesh(name).triangleCount(), 600u);
    }
}

TEST(TownModels, AnimalsAreFiguresOfTheirOwnSizedBesideThePeople) {
    const float person = BoundsOf("person").hi.y;
    std::vector<std::vector<glm::vec3>> outlines{Outline("person"), Outline("enemy")};
    for (const char* animal : {"cow", "sheep", "chicken", "beetle"}) {
        SCOPED_TRACE(animal);
        ASSERT_NE(GameAssets().FindMesh(animal), nullptr);
        const Bounds b = BoundsOf(animal);
        EXPECT_NEAR(b.lo.y, 0.0f, 0.02f);
        // None taller than a person, nor lost at his feet.
        EXPECT_LT(b.hi.y, person);
        EXPECT_GT(b.hi.y, person * 0.25f);
        for (const auto& other : outlines) {
            EXPECT_NE(Outline(animal), other);
        }
        outlines.push_back(Outline(animal));
    }
}

}  // namespace
