// A sign point built from a level file, played through the real scene: its board shows the
// sign's text while a hero stands at it, folds away when he leaves and shows again on his
// next visit.
#include <string>

#include <gtest/gtest.h>

#include "app/level/LevelBuilder.h"
#include "engine/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/InputFrame.h"
#include "engine/core/SpriteRenderer.h"
#include "framework/GameTexts.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"
#include "tasks/SignDotLogic.h"

namespace {

class SignPoints : public testing::Test {
protected:
    void SetUp() override {
        auto loaded = LevelData::Load(std::string(RUVA_FIXTURES) + "/level/signs.json");
        ASSERT_TRUE(loaded) << loaded.error;
        controller = &LevelBuilder::Build(world.scene(), *loaded.data);
        world.Frame();
        controller->LevelGo();
        sign = world.scene().FindObjectOfType<SignDotLogic>();
        ASSERT_NE(sign, nullptr);
        // A level's quest script starts its signs; this level has none, so the test does.
        sign->Init(controller, true);
    }

    // Sends the hero off with `key` and plays two seconds: he runs the road and stands a while.
    void Run(engine::KeyCode key) {
        engine::InputFrame input;
        input.pressed = {key};
        world.Frame(0.02, input);
        for (int frame = 0; frame < 100; ++frame) {
            world.Frame(0.02);
        }
    }

    bool BoardShown() const { return sign->AnimObject->activeSelf(); }

    enginetest::World world;
    LevelContoller* controller = nullptr;
    SignDotLogic* sign = nullptr;
};

TEST_F(SignPoints, ShowTheBoardWhileAHeroStandsThereAndAgainOnHisNextVisit) {
    EXPECT_FALSE(BoardShown()) << "nobody stands at the sign yet";
    Run(engine::KeyCode::RightArrow);
    EXPECT_TRUE(BoardShown());
    Run(engine::KeyCode::LeftArrow);
    EXPECT_FALSE(BoardShown()) << "the board folds away behind a hero who leaves";
    Run(engine::KeyCode::RightArrow);
    EXPECT_TRUE(BoardShown()) << "a folded board shows again";
}

TEST_F(SignPoints, ReadTheSignsTextInTheLanguageInUse) {
    const std::string en = GameTexts::Get(GameLanguages::English, "signs.farm");
    const std::string ru = GameTexts::Get(GameLanguages::Russian, "signs.farm");
    ASSERT_NE(en, "signs.farm") << "the sign's text is in the game's texts";
    EXPECT_NE(en, ru);
    EXPECT_EQ(sign->SpriteEn, "text:" + en);
    EXPECT_EQ(sign->SpriteRu, "text:" + ru);
    EXPECT_EQ(sign->SpriteRender->sprite,
              RuvaLife::Language() == GameLanguages::Russian ? sign->SpriteRu : sign->SpriteEn);
}

}  // namespace
