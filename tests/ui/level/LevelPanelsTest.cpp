// The level's modal panels through their buttons: intro, tutorial, pause, control type,
// lose and win, their texts in both languages and their backdrops.
#include <gtest/gtest.h>

#include "engine/core/Preferences.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiText.h"
#include "state/RuvaLife.h"
#include "ui/level/ActionBigQuestPlaceUI.h"
#include "ui/level/ActionInventoryPlaceUI.h"
#include "ui/level/LevelUiFixture.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelControlTypeUI.h"
#include "ui/level/PanelIntroUI.h"
#include "ui/level/PanelLoseUI.h"
#include "ui/level/PanelPauseUI.h"
#include "ui/level/PanelTutorialUI.h"
#include "ui/level/PanelWinUI.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/SubstrateUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"

namespace {

using leveluitest::LevelUiTest;

// Adds nothing to LevelUiTest but a suite name; skipIntro stays true, so these tests begin with
// the intro already over.
class LevelPanelsTest : public LevelUiTest {};

TEST_F(LevelPanelsTest, PauseFromTheBackKeyAndItsThreeButtons) {
    PressKey(engine::KeyCode::Escape);
    PanelPauseUI& pause = *ui.PanelPause;
    ASSERT_TRUE(pause.IsShowed);
    EXPECT_TRUE(Shown(*pause.Substrate));
    EXPECT_TRUE(level->IsGameOnPause());
    EXPECT_EQ(pause.TitleTxt->text, "PAUSE");
    EXPECT_EQ(pause.TitleBackTxt->text, "PAUSE");
    EXPECT_EQ(pause.PlayBtn->Img->sprite, "text:Continue");
    // Five frames of 0.02 s give the backdrop's alpha time to move from its starting value. No
    // frame runs between the two readings below, so a difference could come from the second Show()
    // alone.
    Run(0.1);
    const float alpha = pause.Substrate->CurrentAlpha();
    pause.Show();  // a second show restarts nothing
    EXPECT_FLOAT_EQ(pause.Substrate->CurrentAlpha(), alpha);

    ASSERT_TRUE(Tap(*pause.PlayBtn));
    EXPECT_FALSE(pause.IsShowed);
    EXPECT_FALSE(Shown(*pause.Substrate));
    EXPECT_FALSE(level->IsGameOnPause());

    // The first tap closed the panel, so it is opened again here, this time by the HUD button
    // instead of the key.
    ASSERT_TRUE(Tap(*ui.PanelAction->gameObject().FindChild("PauseBtn")));
    ASSERT_TRUE(pause.IsShowed);
    ASSERT_TRUE(Tap(*pause.RestartBtn));
    // The scene callback from SetUp notes the index, so an exact one-element list proves a single
    // load of the right scene.
    EXPECT_EQ(loads, std::vector<int>{RuvaLife::kLevelScene});
}

TEST_F(LevelPanelsTest, PauseExitLeavesForTheMenu) {
    level->ShowPausePanel();
    ASSERT_TRUE(Tap(*ui.PanelPause->ExitBtn));
    EXPECT_EQ(loads, std::vector<int>{RuvaLife::kMenuScene});
}

TEST_F(LevelPanelsTest, ControlTypeSwitchesAreARadioPairStoredAtOnce) {
    ASSERT_TRUE(Tap(*ui.PanelAction->gameObject().FindChild("ControlsBtn")));
    PanelControlTypeUI& controls = *ui.PanelControls;
    ASSERT_TRUE(controls.IsShowed);
    EXPECT_EQ(controls.TitleTxt->text, "Controls");
    // rfind with position 0 can match at index 0 and nowhere else, so a result of 0 means "starts
    // with"; the rest of the long text is left unchecked.
    EXPECT_EQ(controls.Desc1Txt->text.rfind("Dynamic control.\nThe character", 0), 0u);
    EXPECT_TRUE(controls.Check1Btn->IsOn());
    EXPECT_FALSE(controls.Check2Btn->IsOn());

    ASSERT_TRUE(Tap(*controls.Check2Btn));
    EXPECT_TRUE(controls.Check2Btn->IsOn());
    EXPECT_FALSE(controls.Check1Btn->IsOn());
    EXPECT_EQ(RuvaLife::ControlType(), RuvaLife::ControlTypes::Stopper);
    // The stored number for Stopper is 2. The fallback of 0 would show up if the tap had not
    // written the key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ctrlt", 0), 2);

    // 7 is a marker put straight into the store. A tap that saved the choice again would replace
    // it with 2, so finding 7 afterwards proves that nothing was written.
    engine::PlayerPrefs::SetInt("Ctrlt", 7);
    ASSERT_TRUE(Tap(*controls.Check2Btn));  // already on: nothing stored
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ctrlt", 0), 7);

    ASSERT_TRUE(Tap(*controls.gameObject().FindChild("CloseBtn")));
    EXPECT_FALSE(controls.IsShowed);
    EXPECT_FALSE(level->IsGameOnPause());
    // With the panel already closed there is nothing to close: the call must return false and
    // leave the game running.
    EXPECT_FALSE(controls.TryCloseAnyPanel());
    EXPECT_FALSE(level->IsGameOnPause());
}

TEST_F(LevelPanelsTest, LoseButtonsCannotBeTappedDuringTheFirstSecond) {
    level->OnHeroDie(LevelContoller::kLoseCaught);
    PanelLoseUI& lose = *ui.PanelLose;
    ASSERT_TRUE(lose.IsShowed);
    EXPECT_TRUE(Shown(*lose.Substrate));
    EXPECT_EQ(lose.TitleTxt->text, "Lose");
    EXPECT_EQ(lose.DescTxt->text, "caught");
    EXPECT_EQ(lose.DescBackTxt->text, "caught");
    // Tap returns false when it finds no button, and true once it has pressed one, whether or not
    // the button reacted. Both outcomes are accepted here as long as no scene is loaded; Tap runs
    // first, so loads is read after the press.
    EXPECT_FALSE(Tap(*lose.RestartBtn) && !loads.empty());
    Run(0.5);
    EXPECT_FALSE(Shown(*lose.RestartBtn));
    EXPECT_TRUE(loads.empty());
    // Together with the half second above this makes at least 1.5 s since the hero was caught, by
    // which time the fade must have ended and the buttons must answer.
    Run(1.0);
    EXPECT_FLOAT_EQ(lose.ButtonAlpha(), 1.0f);
    ASSERT_TRUE(Tap(*lose.ExitBtn));
    EXPECT_EQ(loads, std::vector<int>{RuvaLife::kMenuScene});
}

TEST_F(LevelPanelsTest, LoseCausesAndTutorialHintsFallBackToADash) {
    const std::pair<int, const char*> causes[] = {
        {1, "out of time"}, {2, "caught"}, {3, "in a trap"}, {5, "-"}, {0, "-"}};
    // One panel serves all the causes, so each call must overwrite the text before it. Cause 5
    // follows "in a trap": had an unknown cause been ignored, the old text would still stand
    // instead of the dash.
    for (const auto& [cause, text] : causes) {
        ui.PanelLose->SetDescription(cause);
        EXPECT_EQ(ui.PanelLose->DescTxt->text, text);
    }
    // The hint text can be set without showing the panel, so no pause is involved.
    for (int step : {0, 7}) {
        ui.PanelTutorial->SetDescription(step);
        EXPECT_EQ(ui.PanelTutorial->TitleTxt->text, "-");
    }
}

TEST_F(LevelPanelsTest, WinButtonFadesInToFullOpacityAndLeavesForTheMenu) {
    level->OnHeroInExit();
    PanelWinUI& win = *ui.PanelWin;
    ASSERT_TRUE(win.IsShowed);
    EXPECT_EQ(win.TitleTxt->text, "Completed!");
    // The three runs bracket the fade: at 0.9 s the button is hidden, at 1.1 s it is visible but
    // not yet opaque, and at 1.5 s it must be fully opaque.
    Run(0.9);
    EXPECT_FALSE(Shown(*win.NextBtn));
    Run(0.2);
    EXPECT_TRUE(Shown(*win.NextBtn));
    EXPECT_LT(win.ButtonAlpha(), 1.0f);
    Run(0.4);
    EXPECT_FLOAT_EQ(win.ButtonAlpha(), 1.0f);
    // ButtonAlpha() is the panel's own figure; the plate's image colour shows that the value also
    // reached the picture. The button therefore needs a child named "Plate" that carries a
    // UiImage.
    const auto* plate =
        win.NextBtn->gameObject().FindChild("Plate")->GetComponent<engine::UiImage>();
    EXPECT_FLOAT_EQ(plate->color.a, 1.0f);
    ASSERT_TRUE(Tap(*win.NextBtn));
    EXPECT_EQ(loads, std::vector<int>{RuvaLife::kMenuScene});
}

TEST_F(LevelPanelsTest, TutorialHintPausesAndItsButtonClosesIt) {
    level->ShowTutorialPanel(5);
    PanelTutorialUI& tutorial = *ui.PanelTutorial;
    ASSERT_TRUE(tutorial.IsShowed);
    EXPECT_EQ(tutorial.TitleTxt->text, "Collect all three golden keys to open the exit.");
    EXPECT_TRUE(level->IsGameOnPause());
    ASSERT_TRUE(Tap(*tutorial.NextBtn));
    EXPECT_FALSE(tutorial.IsShowed);
    EXPECT_FALSE(level->IsGameOnPause());
    // The second hint is closed by key. A single press must go to the hint alone: if it also
    // reached the pause handling, the pause panel would open as the hint left.
    level->ShowTutorialPanel(1);
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(tutorial.IsShowed);
    EXPECT_FALSE(ui.PanelPause->IsShowed);
}

class LevelIntroTest : public LevelUiTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which reads the flag at its end and would otherwise run
        // the 1.7 s that carry the level past the intro.
        skipIntro = false;
        LevelUiTest::SetUp();
    }
};

TEST_F(LevelIntroTest, IntroHoldsTheLevelForOnePointSixSecondsThenRemovesItself) {
    ASSERT_TRUE(ui.PanelIntro->IsShowed);
    PanelIntroUI& intro = *ui.PanelIntro;
    EXPECT_EQ(intro.TitleTxt->text, "Sweet Town");
    EXPECT_EQ(intro.DescBackTxt->text, "the first day");
    EXPECT_TRUE(Shown(*intro.Substrate));
    PressKey(engine::KeyCode::Escape);  // ignored while the intro is up
    EXPECT_FALSE(ui.PanelPause->IsShowed);
    // SetUp has run one frame and the key press another, so this ends at about 1.44 s, still
    // inside the intro. The next 0.3 s reach 1.74 s, beyond the 1.6 s at which play starts.
    Run(1.4);
    EXPECT_TRUE(level->IsGameOnPause());
    Run(0.3);
    EXPECT_FALSE(level->IsGameOnPause());
    EXPECT_FALSE(ui.PanelIntro->IsShowed);
    EXPECT_TRUE(intro.gameObject().destroyed());
    EXPECT_FALSE(Shown(*intro.Substrate));
    // By now the panel has removed itself, so this call is a repeat and must do no harm.
    intro.DestroyPanel();  // once only
    // The same key that was ignored during the intro must now open the pause, which shows that the
    // block went away with the panel.
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(ui.PanelPause->IsShowed);
}

class LevelPanelsRussianTest : public LevelUiTest {
protected:
    // The hook runs after RuvaLife::Init and before the builder, so the language is already chosen
    // when the panels get their texts.
    void BeforeLevel() override { RuvaLife::Language() = GameLanguages::Russian; }
};

TEST_F(LevelPanelsRussianTest, TextsAndCaptionsAreRussian) {
    // No panel is opened in this test: the texts have to be in place from the moment the interface
    // is built.
    EXPECT_EQ(ui.PanelPause->TitleTxt->text, "ПАУЗА");
    EXPECT_EQ(ui.PanelPause->ExitBtn->Img->sprite, "text:Выход");
    EXPECT_EQ(ui.PanelWin->TitleTxt->text, "Уровень пройден!");
    EXPECT_EQ(ui.PanelLose->TitleTxt->text, "Поражение");
    // Nobody has lost yet, so this is the description the panel holds before a cause is set.
    EXPECT_EQ(ui.PanelLose->DescTxt->text, "закончилось время");
    EXPECT_EQ(ui.PanelControls->TitleTxt->text, "Управление");
    EXPECT_EQ(ui.PanelControls->Desc2Txt->text.rfind("Ручное управление.\n", 0), 0u);
    EXPECT_EQ(ui.PanelAction->InventoryPlace->TitleTxt->text, "ИНВЕНТАРЬ");
    EXPECT_EQ(ui.PanelAction->BigQuestPlace->TitleTxt->text, "ЗАДАЧИ");
    EXPECT_EQ(ui.PanelAction->ExitOpenTxt->Img->sprite, "text:Выход открыт!");
    // Unlike the texts above, a hint is chosen while the level runs, so this checks that the later
    // lookup follows the language too.
    ui.PanelTutorial->SetDescription(2);
    EXPECT_EQ(ui.PanelTutorial->TitleTxt->text,
              "Направление можно выбрать заранее, ещё до поворота.");
}

}  // namespace
