// The game's whole loop through its real scenes, registered as the program registers them:
// from the menu's play button through the story to the level and back to the menu, by taps
// alone.
#include <string>

#include "app/GameScenes.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiRect.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "scenes/ScreenFixture.h"
#include "state/RuvaLife.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelPauseUI.h"
#include "ui/level/PanelTutorialUI.h"
#include "ui/widgets/ImageButtonUI.h"

namespace {

class GameFlowTest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto loaded = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
        ASSERT_TRUE(loaded) << loaded.error;
        GameScenes::Register(*loaded.data);
    }

    // Taps the button on or under `object`; false when it has none.
    bool TapButton(const engine::GameObject& object) {
        const auto* button = object.GetComponentInChildren<engine::UiButton>();
        if (button == nullptr || !button->gameObject().activeInHierarchy()) {
            return false;
        }
        TapAt(CentreOf(button->gameObject()));
        return true;
    }
    LevelContoller* Level() { return scene().FindObjectOfType<LevelContoller>(); }
};

TEST_F(GameFlowTest, MenuStoryLevelAndBackToTheMenuByTapsAlone) {
    Open(RuvaLife::kMenuScene);
    ASSERT_TRUE(Tap("PlayBtn"));
    Frame();
    ASSERT_EQ(SceneIndex(), RuvaLife::kStoryScene) << "a new game opens with its first episode";
    ASSERT_TRUE(Tap("NextBtn"));
    Frame();
    ASSERT_EQ(SceneIndex(), RuvaLife::kLevelScene);
    ASSERT_NE(Level(), nullptr);
    EXPECT_TRUE(Level()->IsGameOnPause()) << "the intro holds the level";
    Run(1.7);
    // The first hint comes once the intro card has gone, and holds the round in its turn.
    ASSERT_TRUE(Get<PanelTutorialUI>().IsShowed);
    ASSERT_TRUE(TapButton(Get<PanelTutorialUI>().NextBtn->gameObject()));
    Frame();
    ASSERT_FALSE(Level()->IsGameOnPause());

    ASSERT_TRUE(TapButton(*Get<PanelActionUI>().gameObject().FindChild("PauseBtn")));
    ASSERT_TRUE(Get<PanelPauseUI>().IsShowed);
    ASSERT_TRUE(TapButton(Get<PanelPauseUI>().ExitBtn->gameObject()));
    Frame();
    ASSERT_EQ(SceneIndex(), RuvaLife::kMenuScene);
    EXPECT_EQ(Level(), nullptr);

    // The episode was seen: play now leads straight into the level, which runs again.
    ASSERT_TRUE(Tap("PlayBtn"));
    Frame();
    ASSERT_EQ(SceneIndex(), RuvaLife::kLevelScene);
    Run(1.7);
    ASSERT_NE(Level(), nullptr);
    if (Get<PanelTutorialUI>().IsShowed) {
        ASSERT_TRUE(TapButton(Get<PanelTutorialUI>().NextBtn->gameObject()));
        Frame();
    }
    EXPECT_FALSE(Level()->IsGameOnPause());
    EXPECT_EQ(AnalyticsEvents(), 2) << "one \"Start world\" per level start";
}

}  // namespace
