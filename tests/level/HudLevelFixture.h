// The corridor level fixture built as the game builds a level, with its HUD, its round
// started once the intro has gone by itself, under the Dynamic control type.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/level/LevelBuilder.h"
#include "engine/EventLog.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"
#include "ui/level/LevelUiBuilder.h"

class HudLevelFixture : public testing::Test {
protected:
    void SetUp() override {
        auto loaded = LevelData::Load(std::string(RUVA_FIXTURES) + "/level/corridors.json");
        ASSERT_TRUE(loaded) << loaded.error;
        world.scene().BeginBuild();
        controller = &LevelBuilder::Build(world.scene(), *loaded.data);
        LevelUiBuilder::Build(world.scene(), *controller, false);
        world.scene().EndBuild();
        RuvaLife::ControlType() = RuvaLife::ControlTypes::Dynamic;
        // The intro panel holds the round for a moment, then goes by itself.
        for (int i = 0; i < 100; ++i) {
            world.Frame();
        }
        ASSERT_FALSE(controller->IsGameOnPause());
    }

    HeroMan& hero() { return *controller->Hero(); }
    glm::vec3 at() { return hero().transform().position(); }

    enginetest::World world;
    LevelContoller* controller = nullptr;
};
