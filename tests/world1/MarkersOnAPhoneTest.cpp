// Every pick-up and marker of the town reads at a glance on a 390 x 844 phone: coins, keys,
// task points and the gates' shut and open signs stand at least 16 CSS pixels across at the
// narrowest moment of their motion, measured through the level camera where the hero stands;
// a task point is a speech bubble, and a gate's two signs differ in shape, not in colour alone.
#ifdef RUVA_HAS_DESKTOP
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <iostream>

#include "app/level/LevelBuilder.h"
#include "art/GameArtFixture.h"
#include "art/MeshLibrary.h"
#include "engine/EventLog.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Screen.h"
#include "engine/render/WorldRenderer.h"
#include "level/HeroMan.h"
#include "level/LevelCameraLogic.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "level/objects/DoorBaseLogic.h"
#include "level/objects/GoldKeyLogic.h"
#include "level/objects/MoneyLogic.h"
#include "state/RuvaLife.h"
#include "tasks/TaskDotLogic.h"

namespace {

constexpr float kDevicePixelRatio = 2.0f;
constexpr float kLeastCss = 16.0f;
const glm::vec2 kPhone{780.0f, 1688.0f};  // 390 x 844 CSS pixels
constexpr float kCycle = 4.0f;            // seconds: longer than any idle motion's round
constexpr float kStep = 1.0f / 30.0f;

class MarkersOnAPhoneTest : public testing::Test {
protected:
    void SetUp() override {
        auto loaded = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
        ASSERT_TRUE(loaded) << loaded.error;
        controller = &LevelBuilder::Build(world.scene(), *loaded.data);
        world.Frame();
        ASSERT_NE(controller->Hero(), nullptr);
        engine::Screen::Set(static_cast<int>(kPhone.x), static_cast<int>(kPhone.y), 0.0f);
    }

    // The narrowest side, in CSS pixels, of the screen rectangle of `model`'s parts named by
    // `part` (all when empty) over a round of its motion, seen with the hero standing at it.
    float NarrowestCss(const engine::MeshRenderer& model, const std::string& part = {}) {
        engine::Transform& hero = controller->Hero()->transform();
        const glm::vec3 home = hero.position();
        const glm::vec3 at = model.transform().position();
        hero.SetPosition({at.x, home.y, at.z});
        controller->CameraLogic->UpdateCameraPos(controller->Hero(), false);
        const auto* animator = model.gameObject().GetComponentInParent<engine::Animator>();
        const glm::mat4 viewProjection =
            engine::CameraView::Of(*engine::WorldRenderer::ActiveCamera(world.scene()),
                                   kPhone.x / kPhone.y)
                .viewProjection;
        float narrowest = 1e9f;
        for (float t = 0.0f; t < kCycle; t += kStep) {
            const auto parts =
                animator != nullptr
                    ? GameAssets().PoseOf(model.mesh, *animator, t)
                    : engine::AssetRegistry::PosedParts{{model.mesh, glm::mat4(1.0f)}};
            glm::vec2 low(1e9f);
            glm::vec2 high(-1e9f);
            for (const auto& p : parts) {
                if (!part.empty() && p.mesh.find(part) == std::string::npos) {
                    continue;
                }
                const glm::mat4 place = model.transform().localToWorldMatrix() * p.offset;
                for (const engine::MeshVertex& v : GameAssets().Mesh(p.mesh).vertices) {
                    const glm::vec4 clip = viewProjection * place * glm::vec4(v.position, 1.0f);
                    const glm::vec2 pixel = glm::vec2(clip) / clip.w * kPhone * 0.5f;
                    low = glm::min(low, pixel);
                    high = glm::max(high, pixel);
                }
            }
            const glm::vec2 size = high - low;
            narrowest = std::min(narrowest, std::min(size.x, size.y));
        }
        hero.SetPosition(home);
        controller->CameraLogic->UpdateCameraPos(controller->Hero(), false);
        return narrowest / kDevicePixelRatio;
    }

    // The model of each object with the component `T`, or of its child named `child`.
    template <class T>
    std::vector<engine::MeshRenderer*> Models(const std::string& child = {}) {
        std::vector<engine::MeshRenderer*> models;
        for (T* logic : world.scene().FindObjectsOfType<T>(true)) {
            engine::GameObject* object = &logic->gameObject();
            if (!child.empty()) {
                engine::Transform* found = object->transform().Find(child);
                object = found != nullptr ? &found->gameObject() : nullptr;
            }
            auto* model =
                object != nullptr ? object->GetComponent<engine::MeshRenderer>() : nullptr;
            if (model != nullptr) {
                models.push_back(model);
            }
        }
        return models;
    }

    enginetest::World world;
    LevelContoller* controller = nullptr;
};

TEST_F(MarkersOnAPhoneTest, EveryPickUpAndMarkerIsAtLeast16CssPixelsAcrossAtItsNarrowest) {
    const struct {
        const char* what;
        std::vector<engine::MeshRenderer*> models;
        std::string part;
    } kinds[] = {
        {"coin", Models<MoneyLogic>(), {}},
        {"key", Models<GoldKeyLogic>(), {}},
        {"task point", Models<TaskDotLogic>("Arrow"), {}},
    };
    // The gates' signs, shut and open.
    std::vector<engine::MeshRenderer*> gates;
    for (engine::MeshRenderer* gate : Models<DoorBaseLogic>()) {
        if (art::MeshLibrary::IsGate(gate->mesh)) {
            gates.push_back(gate);
        }
    }
    ASSERT_FALSE(gates.empty());
    for (const char* state : {"Closed", "Open"}) {
        float least = 1e9f;
        for (engine::MeshRenderer* gate : gates) {
            gate->gameObject().GetComponent<engine::Animator>()->Play(state);
            least = std::min(least, NarrowestCss(*gate, "#lamp"));
        }
        std::cout << "gate sign " << state << ": " << least << " CSS px at the narrowest\n";
        EXPECT_GE(least, kLeastCss) << state;
    }
    for (const auto& kind : kinds) {
        ASSERT_FALSE(kind.models.empty()) << kind.what;
        float least = 1e9f;
        for (const engine::MeshRenderer* model : kind.models) {
            least = std::min(least, NarrowestCss(*model, kind.part));
        }
        std::cout << kind.what << ": " << least << " CSS px at the narrowest\n";
        EXPECT_GE(least, kLeastCss) << kind.what;
    }
}

// A gate's shut and open signs differ in their geometry, so no one needs their colours.
TEST(GateSigns, ShutAndOpenDifferInShapeNotOnlyInColour) {
    const auto shape = [](const std::string& mesh) {
        std::vector<glm::vec3> points;
        for (const engine::MeshVertex& v : GameAssets().Mesh(mesh).vertices) {
            points.push_back(v.position);
        }
        return points;
    };
    const std::string gate = "door";
    ASSERT_TRUE(art::MeshLibrary::IsGate(gate));
    EXPECT_NE(shape(gate + art::MeshLibrary::kLampShut), shape(gate + art::MeshLibrary::kLampOpen));
}

}  // namespace
#endif
