// The HUD: the countdown's hurry-up and tick rules, time-bonus notices, gold keys, money, the
// swipe arrow, the two windows' open rules and the hero-change button, driven by taps.
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Animator.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "state/RuvaLife.h"
#include "state/TaskDialogHeroChanges.h"
#include "ui/level/ActionArrowUI.h"
#include "ui/level/ActionBigQuestPlaceUI.h"
#include "ui/level/ActionButtonPanelUI.h"
#include "ui/level/ActionHeroChangeUI.h"
#include "ui/level/ActionInventoryPlaceUI.h"
#include "ui/level/ActionMoneyUI.h"
#include "ui/level/ActionTimeUI.h"
#include "ui/level/LevelUiFixture.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelPauseUI.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/SubstrateUI.h"

namespace {

using leveluitest::LevelUiTest;

class LevelHudTest : public LevelUiTest {
protected:
    PanelActionUI& hud() { return *ui.PanelAction; }
    std::string TimeText() { return hud().Timer->TimeTxt->text; }
    // Runs the countdown until `done` holds; false if the time runs out first.
    bool RunUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame, so the loop stops at the first frame where it
        // holds and the checks that follow see exactly that moment. The limit of 5000 frames keeps
        // a condition that never comes true from hanging the test.
        for (int i = 0; i < 5000 && !done(); ++i) {
            Frame();
        }
        return done();
    }
};

// A starting time with the number of sounds expected right after the first update. The hurry count
// is 0 or 1 and also tells whether the hurry-up text must be visible.
struct TimerStart {
    float seconds;
    long hurry;
    long ticks;
};

class LevelHudTimerStartTest : public LevelHudTest,
                               public ::testing::WithParamInterface<TimerStart> {};

TEST_P(LevelHudTimerStartTest, FirstUpdateRaisesAlertAndTickByTheTimeLeft) {
    const TimerStart c = GetParam();
    level->StartTimer(c.seconds);
    EXPECT_EQ(SoundCount("hurry"), c.hurry);
    EXPECT_EQ(SoundCount("tick"), c.ticks);
    EXPECT_EQ(Shown(*hud().Timer->HurryupTxt), c.hurry == 1);
    EXPECT_TRUE(Shown(*hud().Timer));
    // The starting times are whole numbers, so the cast loses nothing and gives the second on
    // display.
    EXPECT_EQ(TimeText(), std::to_string(static_cast<int>(c.seconds)));
    // The time is drawn by two text fields, and one that lagged behind would show as a doubled
    // number.
    EXPECT_EQ(hud().Timer->TimeBackTxt->text, TimeText());
}

// The three starts fall into the three ranges: 40 is above both marks, 25 is already in the
// hurry-up range, and 8 is in both, so it raises the alert and a tick at once.
INSTANTIATE_TEST_SUITE_P(Starts, LevelHudTimerStartTest,
                         ::testing::Values(TimerStart{40.0f, 0, 0}, TimerStart{25.0f, 1, 0},
                                           TimerStart{8.0f, 1, 1}));

TEST_F(LevelHudTest, FallingTimerAlertsOnceAtThirtyAndTicksTheLastTenSeconds) {
    EXPECT_FALSE(Shown(*hud().Timer));  // no countdown: no time display
    level->StartTimer(40.0f);
    ASSERT_TRUE(RunUntil([&] { return SoundCount("hurry") == 1; }));
    EXPECT_EQ(TimeText(), "30");
    EXPECT_TRUE(Shown(*hud().Timer->HurryupTxt));
    // The hurry-up text is only a short notice: it is gone after 1.2 seconds, although the time is
    // still under thirty.
    Run(1.2);
    EXPECT_FALSE(Shown(*hud().Timer->HurryupTxt));
    ASSERT_TRUE(RunUntil([&] { return SoundCount("tick") == 1; }));
    // The first tick comes with the 9, not with the 10, which together with the 0 makes the ten
    // ticks counted below.
    EXPECT_EQ(TimeText(), "9");
    ASSERT_TRUE(RunUntil([&] { return level->IsGameEnd(); }));
    EXPECT_EQ(SoundCount("tick"), 10);  // 9, 8, ... 1 and 0
    EXPECT_EQ(SoundCount("hurry"), 1);
}

TEST_F(LevelHudTest, BonusLiftingTimeAboveThirtyOneReArmsTheAlert) {
    level->StartTimer(40.0f);
    // Lets the time fall well past the alert, so the first alert has sounded before the bonus
    // lifts the clock again.
    ASSERT_TRUE(RunUntil([&] { return level->TotalTime() < 29.0f; }));
    level->OnPrizeTimeCollected(PrizeTimes::Second15);
    // The bonus itself must not sound the alert; it only arms it for the next time the clock falls
    // to thirty.
    EXPECT_EQ(SoundCount("hurry"), 1);
    ASSERT_TRUE(RunUntil([&] { return SoundCount("hurry") == 2; }));
    EXPECT_EQ(TimeText(), "30");
}

TEST_F(LevelHudTest, SameDisplayedSecondTicksOnce) {
    hud().Timer->UpdateTime(5.2f);
    hud().Timer->UpdateTime(5.1f);
    // The display rounds to the nearest second: 5.2, 5.1 and 4.9 all read 5 and give one tick, and
    // 4.4 reads 4 and gives the second. Cutting off the fraction would turn 4.9 into 4 and tick
    // too early.
    hud().Timer->UpdateTime(4.9f);
    EXPECT_EQ(SoundCount("tick"), 1);
    hud().Timer->UpdateTime(4.4f);
    EXPECT_EQ(SoundCount("tick"), 2);
}

TEST_F(LevelHudTest, TwoTimeBonusesStayUpUntilOnePointOneSecondsAfterTheSecond) {
    level->OnPrizeTimeCollected(PrizeTimes::Second5);
    EXPECT_TRUE(Shown(*hud().PrizeTime5Txt));
    Run(0.5);
    level->OnPrizeTimeCollected(PrizeTimes::Second30);
    // This is 1.5 seconds after the first bonus and 1.0 after the second. On a clock of its own
    // the first notice would have left at 1.1, so seeing it here shows that the second bonus
    // extended both.
    Run(1.0);
    EXPECT_TRUE(Shown(*hud().PrizeTime5Txt));
    EXPECT_TRUE(Shown(*hud().PrizeTime30Txt));
    EXPECT_FALSE(Shown(*hud().PrizeTime15Txt));
    // Now 1.14 seconds after the second bonus, just past the limit, and both notices go together.
    Run(0.14);
    EXPECT_FALSE(Shown(*hud().PrizeTime5Txt));
    EXPECT_FALSE(Shown(*hud().PrizeTime30Txt));
    EXPECT_EQ(hud().Timer->Anim->currentState(), "Idle");
}

TEST_F(LevelHudTest, GoldKeysFillInOrderAndTheThirdOpensTheExitNotice) {
    const std::string empty = hud().Key1Img->sprite;
    // Only the numbers 1 to 3 have a slot. Those on either side of the range must be ignored and
    // leave the three pictures as they were.
    hud().OnGoldKeyFound(0, false);
    hud().OnGoldKeyFound(4, false);
    for (engine::UiImage* slot : {hud().Key1Img, hud().Key2Img, hud().Key3Img}) {
        EXPECT_EQ(slot->sprite, empty);
    }
    level->OnGoldKeyCollected();
    level->OnGoldKeyCollected();
    // Animator states are read after a frame, because a trigger set by the call takes effect only
    // when the animator is updated.
    Frame();
    EXPECT_EQ(hud().Key1Img->sprite, hud().KeyCollectedSprite);
    EXPECT_EQ(hud().Key2Img->gameObject().GetComponent<engine::Animator>()->currentState(),
              "Collect");
    EXPECT_EQ(hud().Key3Img->sprite, empty);
    // Two keys of three are not enough for the notice; the third brings it up in the same call,
    // before any frame.
    EXPECT_FALSE(Shown(*hud().ExitOpenTxt));
    level->OnGoldKeyCollected();
    EXPECT_EQ(hud().Key3Img->sprite, hud().KeyCollectedSprite);
    EXPECT_TRUE(Shown(*hud().ExitOpenTxt));
    // The notice is still up after 2 seconds and gone after 4, so the exact time of leaving is
    // left open.
    Run(2.0);
    EXPECT_TRUE(Shown(*hud().ExitOpenTxt));
    Run(2.0);
    EXPECT_FALSE(Shown(*hud().ExitOpenTxt));  // it leaves by itself
}

TEST_F(LevelHudTest, MoneyShowsTheTotalAndReactsToSpending) {
    RuvaLife::UserState().TotalMoney = 1234;
    // MoneySpend carries no amount, so the total has to be set first: the display shows what the
    // state holds at the time of the call.
    level->MoneySpend();
    EXPECT_EQ(hud().Money->TimeTxt->text, "1234");
    EXPECT_EQ(hud().Money->TimeBackTxt->text, "1234");
    EXPECT_EQ(SoundCount("money"), 1);
    Frame();
    EXPECT_EQ(hud().Money->Anim->currentState(), "Spend");
    level->MoneyEarned();
    Frame();
    EXPECT_EQ(hud().Money->Anim->currentState(), "Earn");
}

TEST_F(LevelHudTest, ArrowEchoesEachArrowKey) {
    const std::pair<engine::KeyCode, const char*> cases[] = {{engine::KeyCode::RightArrow, "Right"},
                                                             {engine::KeyCode::UpArrow, "Up"},
                                                             {engine::KeyCode::LeftArrow, "Left"},
                                                             {engine::KeyCode::DownArrow, "Down"}};
    // There is no return to idle between the keys, so a new direction must replace the previous
    // one directly.
    for (const auto& [key, state] : cases) {
        PressKey(key);
        EXPECT_EQ(hud().Arrows->Anim->currentState(), state);
    }
    level->SetActionArrowIdle();
    Frame();
    EXPECT_EQ(hud().Arrows->Anim->currentState(), "Idle");
}

TEST_F(LevelHudTest, InventoryButtonOpensTheWindowAndPausesTheLevel) {
    ASSERT_TRUE(Tap(*hud().ActionButtons->InventoryBtn));
    EXPECT_TRUE(hud().InventoryPlace->IsShowed);
    EXPECT_TRUE(Shown(*hud().InventoryPlace->Substrate));
    EXPECT_TRUE(level->IsGameOnPause());
    // The backdrop takes the tap meant for the quest-log button; the call itself is refused.
    ASSERT_TRUE(Tap(*hud().ActionButtons->BigQuestsBtn));
    // The tap above was stopped by the backdrop, so it proves nothing about the method. Calling it
    // directly shows that the method itself refuses while another window is open.
    hud().ShowBigQuestDialog();
    EXPECT_FALSE(hud().BigQuestPlace->IsShowed);
    ASSERT_TRUE(Tap(*hud().InventoryPlace->gameObject().FindChild("CloseBtn")));
    EXPECT_FALSE(hud().InventoryPlace->IsShowed);
    EXPECT_FALSE(Shown(*hud().InventoryPlace->Substrate));
    // The window took the pause when it opened and has to give it back on closing.
    EXPECT_FALSE(level->IsGameOnPause());
}

TEST_F(LevelHudTest, BackKeyClosesTheOpenWindowOnlyAndAnotherCannotOpenOverIt) {
    PressKey(engine::KeyCode::Q);
    ASSERT_TRUE(hud().BigQuestPlace->IsShowed);
    hud().ShowInventoryDialog();
    EXPECT_FALSE(hud().InventoryPlace->IsShowed);
    // With no window open Escape would bring up the pause, so the pause panel staying hidden shows
    // that this press was used up by the quest log.
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(hud().BigQuestPlace->IsShowed);
    EXPECT_FALSE(ui.PanelPause->IsShowed);
    EXPECT_FALSE(level->IsGameOnPause());
}

TEST_F(LevelHudTest, WindowsStayShutWhileTheLevelIsPaused) {
    level->ShowPausePanel();
    hud().ShowInventoryDialog();
    hud().ShowBigQuestDialog();
    EXPECT_FALSE(hud().InventoryPlace->IsShowed);
    EXPECT_FALSE(hud().BigQuestPlace->IsShowed);
    // The method deals with the two windows only: with the pause panel up it closes nothing,
    // returns false and leaves the level paused.
    EXPECT_FALSE(hud().TryCloseAnyPanel());
    EXPECT_TRUE(level->IsGameOnPause());
}

TEST_F(LevelHudTest, TryCloseWithNoWindowChangesNothing) {
    // False means that nothing was closed, and the pause state must not change as a side effect.
    EXPECT_FALSE(hud().TryCloseAnyPanel());
    EXPECT_FALSE(level->IsGameOnPause());
}

TEST_F(LevelHudTest, HeroChangeButtonShowsOnAChangerAndIsBoundToTheChange) {
    level->OnHeroChangerStepped(TaskDialogHeroChanges(), HeroTypes::Hero1);
    ASSERT_TRUE(Shown(*hud().HeroChanger));
    EXPECT_TRUE(level->HeroChangerPanelShowed());
    ASSERT_TRUE(Tap(*hud().HeroChanger));
    // One tap has to settle three things together: the visible button, its own flag and the
    // level's view of the panel. If one lagged behind, the level would still believe the change
    // was on offer.
    EXPECT_FALSE(Shown(*hud().HeroChanger));
    EXPECT_FALSE(hud().HeroChanger->IsShowed);
    EXPECT_FALSE(level->HeroChangerPanelShowed());
}

TEST_F(LevelHudTest, NewQuestMarksTheButtonUntilTheLogOpensAndCompletedNoticeHidesOnTap) {
    hud().BigQuestNew(3);
    // The marker is raised by the new quest and cleared by opening the log, not by completing the
    // quest.
    EXPECT_TRUE(hud().ActionButtons->AlertMarker->activeSelf());
    ASSERT_TRUE(Tap(*hud().ActionButtons->BigQuestsBtn));
    EXPECT_TRUE(hud().BigQuestPlace->IsShowed);
    EXPECT_FALSE(hud().ActionButtons->AlertMarker->activeSelf());
    // The log is closed first so that the tap on the notice below is made with no window open.
    hud().HideBigQuestDialog();

    hud().BigQuestCompleted(3);
    ASSERT_TRUE(Shown(*hud().QuestComplTxt));
    ASSERT_TRUE(Tap(*hud().QuestComplTxt));
    EXPECT_FALSE(Shown(*hud().QuestComplTxt));
}

TEST_F(LevelHudTest, CompletedNoticeStaysAMomentThenRisesFadesAndGoesWithoutATap) {
    ImageButtonUI& notice = *hud().QuestComplTxt;
    auto* rect = notice.gameObject().GetComponent<engine::UiRect>();
    // Position and opacity are taken before the notice is first called up, as the measure both
    // rounds are held to.
    const glm::vec2 home = rect->position;
    auto opacity = [&] {
        return notice.gameObject().GetComponentInChildren<engine::UiImage>(true)->color.a;
    };
    const float full = opacity();
    // The notice moves and fades as it leaves, so it must be put back before it is shown again.
    // Without that the second round would begin too high and too faint and fail at 1.5 seconds.
    for (int round = 0; round < 2; ++round) {  // a second quest shows it afresh
        hud().BigQuestCompleted(3);
        Run(1.5);
        ASSERT_TRUE(Shown(notice)) << round;
        EXPECT_FLOAT_EQ(opacity(), full) << round;
        EXPECT_EQ(rect->position, home) << round;
        Run(1.5);
        ASSERT_TRUE(Shown(notice)) << round;  // leaving: higher and fainter
        // In this interface y grows downwards, so a smaller y means that the notice has risen.
        EXPECT_LT(rect->position.y, home.y) << round;
        EXPECT_LT(opacity(), 0.9f * full) << round;
        // The round now stands at 3.6 seconds: full and still at 1.5, on its way out at 3.0,
        // hidden here.
        Run(0.6);
        EXPECT_FALSE(Shown(notice)) << round;
        // The position is restored once the notice is hidden, not when it is next shown.
        EXPECT_EQ(rect->position, home) << round;
    }
}

}  // namespace
