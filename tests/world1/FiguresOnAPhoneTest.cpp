// The town's figures as a phone shows them through the level camera: the controlled hero
// stands at least 48 CSS pixels tall on a 390-pixel-wide phone at a device pixel ratio of 2,
// every townsperson at least as tall, each townsperson has a model of their own, and the view
// still reaches the streets ahead in every running direction. Measured through the renderer's
// projection, so built with it.
#ifdef RUVA_HAS_DESKTOP
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/level/LevelBuilder.h"
#include "art/GameArtFixture.h"
#include "art/TownsfolkModels.h"
#include "engine/EventLog.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Screen.h"
#include "engine/core/StateDump.h"
#include "engine/render/ScreenBounds.h"
#include "level/HeroMan.h"
#include "level/LevelCameraLogic.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"
#include "tasks/PercBammerLogic.h"
#include "tasks/PercWizardOdbolLogic.h"
#include "tasks/PercWorld1Perc1Logic.h"

namespace {

constexpr float kDevicePixelRatio = 2.0f;
constexpr float kLeastCssHeight = 48.0f;
// Street a player must see beyond the hero whichever way he runs: two-thirds of a second at
// his full speed of 12 units a second.
constexpr float kAhead = 8.0f;

// Game areas of a 390 x 844 phone at DPR 2, in device pixels: the portrait 3:5 area and the
// whole screen.
const glm::vec2 kScreens[] = {{780.0f, 1300.0f}, {780.0f, 1688.0f}};

class FiguresOnAPhoneTest : public testing::Test {
protected:
    void SetUp() override {
        auto loaded = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
        ASSERT_TRUE(loaded) << loaded.error;
        controller = &LevelBuilder::Build(world.scene(), *loaded.data);
        world.Frame();
        ASSERT_NE(controller->Hero(), nullptr);
    }

    // The level as a phone of this game-area size shows it: the camera takes its lens.
    void ShowOn(const glm::vec2& screen) {
        engine::Screen::Set(static_cast<int>(screen.x), static_cast<int>(screen.y), 0.0f);
        controller->CameraLogic->UpdateCameraPos(controller->Hero(), false);
    }

    float CssHeight(const engine::GameObject& object, const glm::vec2& screen) {
        const auto rect = engine::ScreenBounds::Of(object, world.scene(), GameAssets(), screen);
        return rect ? rect->w / kDevicePixelRatio : 0.0f;
    }

    enginetest::World world;
    LevelContoller* controller = nullptr;
};

TEST_F(FiguresOnAPhoneTest, TheHeroAndEveryTownspersonStandAtLeast48CssPixelsTall) {
    engine::GameObject& hero = controller->Hero()->gameObject();
    const glm::vec3 spot = hero.transform().position();
    for (const glm::vec2& screen : kScreens) {
        ShowOn(screen);
        const float heroHeight = CssHeight(hero, screen);
        std::cout << "hero drawn " << heroHeight << " CSS px tall on a " << screen.x << " x "
                  << screen.y << " game area\n";
        EXPECT_GE(heroHeight, kLeastCssHeight) << screen.y;
        // Each townsperson measured where the hero stands, so the camera sees both alike.
        for (PercWorld1Perc1Logic* person :
             world.scene().FindObjectsOfType<PercWorld1Perc1Logic>()) {
            engine::Transform& t = person->transform();
            const glm::vec3 home = t.position();
            t.SetPosition(spot);
            EXPECT_GE(CssHeight(person->gameObject(), screen), heroHeight - 0.5f)
                << person->gameObject().name();
            t.SetPosition(home);
        }
    }
}

// The page hooks find the hero to measure through the state dump.
TEST_F(FiguresOnAPhoneTest, TheStateDumpNamesTheControlledHeroToMeasure) {
    const nlohmann::json name = engine::StateDump::Capture(&world.scene())["screenProbe"];
    ASSERT_TRUE(name.is_string());
    EXPECT_EQ(world.scene().Find(name.get<std::string>()), &controller->Hero()->gameObject());
}

TEST_F(FiguresOnAPhoneTest, EveryTownspersonHasAModelOfTheirOwn) {
    std::set<std::string> meshes;
    std::vector<std::vector<glm::vec3>> shapes;
    for (int number = 2; number <= 19; ++number) {
        const std::string mesh = art::TownsfolkModels::MeshOf(number);
        ASSERT_NE(mesh, "person") << number;
        ASSERT_NE(GameAssets().FindMesh(mesh), nullptr) << mesh;
        meshes.insert(mesh);
        std::vector<glm::vec3> shape;
        for (const engine::MeshVertex& v : GameAssets().Mesh(mesh).vertices) {
            shape.push_back(v.position);
        }
        shapes.push_back(shape);
    }
    EXPECT_EQ(meshes.size(), shapes.size());
    for (const char* hero : {"heroRich", "heroJack"}) {
        std::vector<glm::vec3> shape;
        for (const engine::MeshVertex& v : GameAssets().Mesh(hero).vertices) {
            shape.push_back(v.position);
        }
        shapes.push_back(shape);
    }
    // No two figures share a silhouette: their geometry differs, colours aside.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            EXPECT_NE(shapes[i], shapes[j]) << i << " and " << j;
        }
    }
    // The level puts each on the townsperson of that number, the wizard and the mayor too.
    const auto own = [](const engine::GameObject& person) {
        const auto* renderer = person.GetComponent<engine::MeshRenderer>();
        return renderer != nullptr && renderer->mesh != "person";
    };
    for (auto* person : world.scene().FindObjectsOfType<PercWorld1Perc1Logic>()) {
        EXPECT_TRUE(own(person->gameObject())) << person->gameObject().name();
    }
    for (auto* wizard : world.scene().FindObjectsOfType<PercWizardOdbolLogic>()) {
        EXPECT_TRUE(own(wizard->gameObject()));
    }
    for (auto* mayor : world.scene().FindObjectsOfType<PercBammerLogic>()) {
        EXPECT_TRUE(own(mayor->gameObject()));
    }
}

TEST_F(FiguresOnAPhoneTest, TheViewReachesTheStreetsAheadInEveryRunningDirection) {
    const glm::vec3 at = controller->Hero()->transform().position();
    // Screen up is -x, down +x, left -z, right +z.
    const glm::vec3 ahead[] = {{-kAhead, 0, 0}, {kAhead, 0, 0}, {0, 0, -kAhead}, {0, 0, kAhead}};
    for (const glm::vec2& screen : kScreens) {
        ShowOn(screen);
        for (const glm::vec3& step : ahead) {
            const auto p = engine::ScreenBounds::Point(at + step, world.scene(), screen);
            ASSERT_TRUE(p.has_value());
            EXPECT_TRUE(p->x >= 0 && p->x <= screen.x && p->y >= 0 && p->y <= screen.y)
                << "(" << step.x << ", " << step.z << ") lands at " << p->x << ", " << p->y
                << " on " << screen.x << " x " << screen.y;
        }
    }
}

}  // namespace
#endif
