// The town as built shows the state of its things: gates stand across their roads and look
// different once open, the rubble goes when it is cleared, and a collected key floats away.
#include <string>

#include <gtest/gtest.h>

#include "app/level/LevelBuilder.h"
#include "art/GameArtFixture.h"
#include "engine/EventLog.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Transform.h"
#include "level/LevelContoller.h"
#include "level/StopLogic.h"
#include "level/data/LevelData.h"
#include "level/objects/Door2Logic.h"
#include "level/objects/GoldKeyLogic.h"
#include "state/RuvaLife.h"

namespace {

class LevelLooks : public testing::Test {
protected:
    void SetUp() override {
        RuvaLife::UserState().EpisodeNum = 1;
        auto loaded = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
        ASSERT_TRUE(loaded) << loaded.error;
        LevelBuilder::Build(world.scene(), *loaded.data).LevelGo();  // past the intro's pause
        world.Frame(0.02);
    }

    // The parts the renderer draws for an object's model now.
    engine::AssetRegistry::PosedParts Drawn(engine::GameObject& object) {
        const auto* renderer = object.GetComponent<engine::MeshRenderer>();
        return GameAssets().PoseOf(renderer->mesh, *object.GetComponent<engine::Animator>(), 0.0f);
    }

    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) {
            world.Frame(0.02);
        }
    }

    enginetest::World world;
};

TEST_F(LevelLooks, EveryGateStandsAcrossTheRoadBetweenItsCheckpoints) {
    glm::vec3 low(1e9f), high(-1e9f);
    for (const auto& v : GameAssets().Mesh("door").vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    ASSERT_GT(high.z - low.z, 3.0f * (high.x - low.x));  // a gate spans its model's z
    int gates = 0;
    for (auto* door : world.scene().FindObjectsOfType<DoorBaseLogic>(true)) {
        if (door->CheckpointRef1 == nullptr || door->CheckpointRef2 == nullptr) {
            continue;
        }
        const glm::vec3 road = door->CheckpointRef2->transform().position() -
                               door->CheckpointRef1->transform().position();
        // ...which must lie across the road, not along it.
        const glm::vec3 span = door->transform().rotation() * glm::vec3(0, 0, 1);
        EXPECT_LT(std::abs(glm::dot(glm::normalize(road), span)), 0.05f)
            << door->gameObject().name();
        ++gates;
    }
    EXPECT_GT(gates, 5);
}

TEST_F(LevelLooks, AnOpenedGateShowsItsGreenLampAndClearedRubbleIsGone) {
    auto* gate = world.scene().Find("Door2");
    auto* rubble = world.scene().Find("Door1");
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(rubble, nullptr);
    EXPECT_EQ(Drawn(*gate).back().mesh, "door#lampShut");
    EXPECT_EQ(rubble->GetComponent<engine::MeshRenderer>()->mesh, "rubble");
    EXPECT_EQ(Drawn(*rubble).size(), 1u);
    gate->GetComponent<Door2Logic>()->OpenDoor(true);
    rubble->GetComponent<Door2Logic>()->OpenDoor(false);  // cleared while the player was away
    Run(1.0f);
    EXPECT_EQ(Drawn(*gate).back().mesh, "door#lampOpen");
    EXPECT_TRUE(Drawn(*rubble).empty());
}

TEST_F(LevelLooks, ACollectedKeyFloatsAwayAndLeavesTheRoad) {
    auto keys = world.scene().FindObjectsOfType<GoldKeyLogic>();
    ASSERT_FALSE(keys.empty());
    engine::GameObject& key = keys.front()->gameObject();
    EXPECT_EQ(Drawn(key).size(), 1u);
    key.GetComponent<engine::Animator>()->SetTrigger("Float");  // what collecting it does
    Run(0.2f);
    EXPECT_EQ(Drawn(key).size(), 1u);  // still on its way up
    Run(1.0f);
    EXPECT_TRUE(Drawn(key).empty());
}

}  // namespace
