// The town's places as a 390 x 844 phone shows them through the level camera, with the hero
// standing before each: the start, the farm, the market and the castle. Each place's own
// model is in the picture (hiding it changes a good part of the frame), and a tall place
// between the camera and the hero lets him show through. With RUVA_SCREENSHOTS_DIR set the
// pictures are saved there (place-NAME.png). Needs a display; run under xvfb-run.
#ifdef RUVA_HAS_DESKTOP
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/level/LevelBuilder.h"
#include "art/GameArtFixture.h"
#include "engine/EventLog.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Screen.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "level/HeroMan.h"
#include "level/LevelCameraLogic.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"

namespace {

constexpr glm::ivec2 kPhone{780, 1688};  // 390 x 844 CSS pixels at two to the CSS pixel
// A model shows when hiding it changes at least this share of the frame: about what one
// figure covers.
constexpr double kLeastShare = 0.004;

struct Spot {
    const char* name;
    glm::vec2 hero;                   // where the hero stands, on the street before the place
    std::vector<std::string> models;  // what must show there
};

// At the start, the two houses beside the first street are of two different variants.
const Spot kSpots[] = {{"start", {-30, -82}, {"townhouse", "longhouse"}},
                       {"farm", {-30, -144}, {"farm", "cow"}},
                       {"market", {88, -112}, {"market"}},
                       {"castle", {76, -162}, {"castle"}}};

long DifferingPixels(const engine::Image& a, const engine::Image& b) {
    long changed = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        int sum = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            sum += std::abs(static_cast<int>(a.rgba[i + c]) - static_cast<int>(b.rgba[i + c]));
        }
        changed += sum > 24 ? 1 : 0;
    }
    return changed;
}

double Differing(const engine::Image& a, const engine::Image& b) {
    return static_cast<double>(DifferingPixels(a, b)) / static_cast<double>(a.rgba.size() / 4);
}

// The tall places and houses, each of which may stand between the camera and the hero.
const char* const kTall[] = {"castle", "wizardtower", "mill",     "cityhall",
                             "prison", "barracks",    "townhouse"};
// The share of the hero's pixels that must show through whatever stands before him.
constexpr double kHeroShows = 0.5;

class PlacesOnAPhoneTest : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display: run under xvfb-run -a";
        }
        ASSERT_TRUE(_window.Open("places", kPhone));
        ASSERT_EQ(_window.framebufferSize(), kPhone);
        engine::Screen::Set(kPhone.x, kPhone.y, 320.0f);
        ASSERT_TRUE(_renderer.Init());
        auto loaded = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
        ASSERT_TRUE(loaded) << loaded.error;
        _controller = &LevelBuilder::Build(_world.scene(), *loaded.data);
        _world.Frame();
        ASSERT_NE(_controller->Hero(), nullptr);
    }

    engine::Image Shown() {
        _renderer.Render(&_world.scene(), kPhone);
        return engine::Screenshot::Read({0, 0, kPhone.x, kPhone.y});
    }

    void StandAt(glm::vec2 at) {
        HeroMan* hero = _controller->Hero();
        const float y = hero->transform().position().y;
        hero->transform().SetPosition({at.x, y, at.y});
        _controller->CameraLogic->UpdateCameraPos(hero, false);
    }

    std::vector<engine::MeshRenderer*> ModelsOf(const std::string& mesh) {
        std::vector<engine::MeshRenderer*> found;
        for (auto* model : _world.scene().FindObjectsOfType<engine::MeshRenderer>()) {
            if (model->mesh == mesh && model->enabled()) {
                found.push_back(model);
            }
        }
        return found;
    }

    // The pixels that change when the hero is hidden.
    long HeroPixels(engine::MeshRenderer& body) {
        const engine::Image with = Shown();
        body.SetEnabled(false);
        const engine::Image without = Shown();
        body.SetEnabled(true);
        return DifferingPixels(with, without);
    }

    // The share of the hero's pixels that show, against those he shows with nothing else drawn.
    double HeroShown() {
        auto& body = *_controller->Hero()->gameObject().GetComponent<engine::MeshRenderer>();
        body.castShadow = false;
        const long shown = HeroPixels(body);
        std::vector<engine::MeshRenderer*> others;
        for (auto* model : _world.scene().FindObjectsOfType<engine::MeshRenderer>()) {
            if (model != &body && model->enabled()) {
                model->SetEnabled(false);
                others.push_back(model);
            }
        }
        const long alone = HeroPixels(body);
        for (auto* model : others) {
            model->SetEnabled(true);
        }
        body.castShadow = true;
        return alone > 0 ? static_cast<double>(shown) / static_cast<double>(alone) : 0.0;
    }

    enginetest::World _world;
    engine::DesktopWindow _window;
    engine::Renderer _renderer{GameAssets(), engine::RenderPath::Plain};
    LevelContoller* _controller = nullptr;
};

TEST_F(PlacesOnAPhoneTest, EachPlaceShowsItsOwnModelBeforeTheHero) {
    // Every picture is drawn (and saved) first, then each is checked.
    std::vector<engine::Image> shown;
    const char* dir = std::getenv("RUVA_SCREENSHOTS_DIR");
    for (const Spot& spot : kSpots) {
        StandAt(spot.hero);
        shown.push_back(Shown());
        if (dir != nullptr && *dir != 0) {
            engine::Screenshot::WritePng(
                std::filesystem::path(dir) / ("place-" + std::string(spot.name) + ".png"),
                shown.back());
        }
    }
    for (std::size_t n = 0; n < std::size(kSpots); ++n) {
        SCOPED_TRACE(kSpots[n].name);
        StandAt(kSpots[n].hero);
        for (const std::string& mesh : kSpots[n].models) {
            const std::vector<engine::MeshRenderer*> models = ModelsOf(mesh);
            EXPECT_FALSE(models.empty()) << mesh;
            for (auto* model : models) {
                model->SetEnabled(false);
            }
            const double share = Differing(shown[n], Shown());
            for (auto* model : models) {
                model->SetEnabled(true);
            }
            EXPECT_GE(share, kLeastShare) << mesh << " hardly shows";
        }
    }
}

// The camera looks from +x: the hero stands just behind each tall model, on its far side.
TEST_F(PlacesOnAPhoneTest, ATallPlaceBetweenTheCameraAndTheHeroLetsHimShow) {
    for (const char* tall : kTall) {
        SCOPED_TRACE(tall);
        const std::vector<engine::MeshRenderer*> models = ModelsOf(tall);
        ASSERT_FALSE(models.empty());
        const engine::Transform& place = models.front()->transform();
        const glm::vec3 at = place.position();
        StandAt({at.x - place.localScale().x * 0.5f - 1.0f, at.z});
        EXPECT_GE(HeroShown(), kHeroShows);
    }
}

}  // namespace
#endif
