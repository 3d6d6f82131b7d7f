// The task panel and the dialog window through the real task flow: start buttons by task
// type, messages one by one on alternating boards, the tap gate of the board animations,
// and the end handed back to the task engine.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "state/RuvaLife.h"
#include "ui/level/ActionTaskDialogMsgBoardUI.h"
#include "ui/level/ActionTaskDialogUI.h"
#include "ui/level/ActionTaskUI.h"
#include "ui/level/LevelUiAnimations.h"
#include "ui/level/LevelUiFixture.h"
#include "ui/level/PanelActionUI.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/KeyCaptionUI.h"

namespace {

using leveluitest::LevelUiTest;

class LevelDialogTest : public LevelUiTest {
protected:
    ActionTaskUI& tasks() { return *ui.PanelAction->Tasks; }
    ActionTaskDialogUI& dialog() { return *tasks().DialogUI; }
    // The hero stops on a task point whose dialog has `lines` messages.
    void StepOn(int task, int lines, bool success = false) {
        // The script must be ready before the step, because a helper task builds its dialog as
        // soon as the hero arrives.
        script->next = Dialog(lines, success);
        level->TaskSteppedIn(task, nullptr);
    }
    // Works only for a task that offers the dialog button. It returns with the first board still
    // coming in, so a tap on Next right after it is dropped.
    void StartDialog() {
        ASSERT_TRUE(Tap(*tasks().StartDialogBtn));
        ASSERT_TRUE(dialog().IsShowed);
    }
    // Runs slightly longer than a board takes to float, so the animation count is back at zero and
    // Next accepts a tap again.
    void WaitForBoards() { Run(LevelUiAnimations::kBoardFloatSeconds + 0.1); }
    // This overload hides the fixture's Shown, which is why the tests write LevelUiTest::Shown for
    // buttons. An inactive board gives an empty string, so one comparison checks both that the
    // board is up and what it says.
    std::string Shown(const ActionTaskDialogMsgBoardUI& board) {
        return board.gameObject().activeInHierarchy() ? board.Message->text : "";
    }
};

TEST_F(LevelDialogTest, DialogTaskOffersItsButtonAndOpensTheWindowOnTap) {
    StepOn(kDialogTask, 2);
    ASSERT_TRUE(tasks().IsShowed);
    EXPECT_TRUE(LevelUiTest::Shown(*tasks().StartDialogBtn));
    EXPECT_FALSE(LevelUiTest::Shown(*tasks().StartActionBtn));
    EXPECT_FALSE(dialog().IsShowed);
    StartDialog();
    // The dialog is built by the tap and just once; stepping on the point only offers the button.
    EXPECT_EQ(script->built, 1);
    EXPECT_FALSE(LevelUiTest::Shown(*tasks().StartDialogBtn));
    EXPECT_EQ(Shown(*dialog().Board1), "line 0");
    EXPECT_EQ(dialog().Board1->PercName->text, "Rich");
    EXPECT_EQ(dialog().Board1->PicImg->sprite, script->PercHeroPic);
    EXPECT_EQ(dialog().NextBtn->Img->sprite, "text:Next");
}

TEST_F(LevelDialogTest, ThreeMessagesAlternateBoardsAndTheThirdTapEndsAfterTheFloatAway) {
    StepOn(kDialogTask, 3);
    StartDialog();
    WaitForBoards();
    ASSERT_EQ(dialog().AnimCount(), 0);

    ASSERT_TRUE(Tap(*dialog().NextBtn));
    // The second line comes in on the other board while the first floats away, so for a moment
    // both are moving.
    EXPECT_EQ(Shown(*dialog().Board2), "line 1");
    EXPECT_EQ(dialog().Board2->PercName->text, RuvaLife::Text("names.man"));
    WaitForBoards();
    EXPECT_EQ(Shown(*dialog().Board1), "");  // floated away
    EXPECT_EQ(dialog().AnimCount(), 0);

    ASSERT_TRUE(Tap(*dialog().NextBtn));
    // With two boards for three lines, the third line reuses the first board, which had to finish
    // leaving before it could come back.
    EXPECT_EQ(Shown(*dialog().Board1), "line 2");
    EXPECT_TRUE(dialog().IsCurrentBoardOne());
    WaitForBoards();

    // The tap after the last line only starts the closing animation. The task engine hears of the
    // end, and the hero is freed, when that animation is over.
    ASSERT_TRUE(Tap(*dialog().NextBtn));
    EXPECT_EQ(script->ended, 0);  // the last board is floating away
    EXPECT_FALSE(level->HeroCanMove());
    WaitForBoards();
    EXPECT_EQ(script->ended, 1);
    EXPECT_FALSE(dialog().IsShowed);
    EXPECT_EQ(dialog().AnimCount(), 0);
    EXPECT_TRUE(level->HeroCanMove());
    // Still one build after the whole talk: moving from line to line never asks the script again.
    EXPECT_EQ(script->built, 1);
}

// Whichever board a line is on, its speaker keeps one side: the heroes left, townspeople right,
// so a speaker with two lines in a row does not jump across.
TEST_F(LevelDialogTest, EachSpeakerKeepsHisSideOnEitherBoard) {
    TaskDialogData talk;
    const std::vector<int> speakers{-1, 1, 1, -1, -1, 1};
    for (std::size_t i = 0; i < speakers.size(); ++i) {
        talk.AddDialogMsg(speakers[i], "line " + std::to_string(i));
    }
    // The talk is handed over directly, since StepOn makes its own from a count of lines and
    // cannot choose the speakers.
    script->next = talk;
    level->TaskSteppedIn(kDialogTask, nullptr);
    StartDialog();
    for (std::size_t i = 0; i < speakers.size(); ++i) {
        // The wait comes first in the loop because both StartDialog and the tap at its end start
        // an animation. Without it the next tap would be dropped and the loop would look at the
        // same line twice.
        WaitForBoards();
        const ActionTaskDialogMsgBoardUI& board = *dialog().CurrentBoard();
        const float boardMiddle = board.gameObject().GetComponent<engine::UiRect>()->size.x / 2;
        const auto* portrait = board.PicImg->gameObject().GetComponent<engine::UiRect>();
        const auto* message = board.Message->gameObject().GetComponent<engine::UiRect>();
        // The side is judged by the portrait's centre against the middle of the board, so the test
        // does not depend on exact coordinates.
        const bool portraitLeft = portrait->position.x + portrait->size.x / 2 < boardMiddle;
        EXPECT_EQ(portraitLeft, speakers[i] < 0) << "line " << i;
        // The message sits beside the portrait, never under it.
        EXPECT_TRUE(portraitLeft ? message->position.x >= portrait->position.x + portrait->size.x
                                 : message->position.x + message->size.x <= portrait->position.x)
            << "line " << i;
        // The name is aligned towards the portrait, so it has to change sides along with it.
        EXPECT_EQ(board.PercName->alignment,
                  portraitLeft ? engine::TextAlign::MiddleLeft : engine::TextAlign::MiddleRight);
        ASSERT_TRUE(Tap(*dialog().NextBtn));
    }
}

TEST_F(LevelDialogTest, TapsDuringABoardAnimationAreDroppedNotQueued) {
    StepOn(kDialogTask, 3);
    StartDialog();
    ASSERT_GT(dialog().AnimCount(), 0);  // the first board is still coming in
    // Tap reports true because the button was hit; the dialog itself ignores the press, so Step
    // stays at 0.
    ASSERT_TRUE(Tap(*dialog().NextBtn));
    EXPECT_EQ(dialog().Step(), 0);
    WaitForBoards();
    ASSERT_TRUE(Tap(*dialog().NextBtn));
    EXPECT_EQ(dialog().Step(), 1);
    ASSERT_TRUE(Tap(*dialog().NextBtn));  // both boards are moving
    EXPECT_EQ(dialog().Step(), 1);
    WaitForBoards();
    EXPECT_EQ(dialog().AnimCount(), 0);
    // Had the tap made during the animation been queued, it would have run once the boards came to
    // rest and Step would read 2.
    EXPECT_EQ(dialog().Step(), 1);
}

TEST_F(LevelDialogTest, SingleMessageEndsOnTheFirstTapAndTheSpaceKeyWorksLikeTheButton) {
    StepOn(kDialogTask, 1);
    StartDialog();
    WaitForBoards();
    // Space stands in for a tap on Next and ends the one-line talk after the float away.
    PressKey(engine::KeyCode::Space);
    WaitForBoards();
    EXPECT_EQ(script->ended, 1);
    EXPECT_FALSE(dialog().IsShowed);
    // The ended talk takes its panel with it: a second Space starts nothing.
    EXPECT_FALSE(tasks().IsShowed);
    PressKey(engine::KeyCode::Space);
    EXPECT_EQ(script->built, 1);
    EXPECT_FALSE(dialog().IsShowed);
}

TEST_F(LevelDialogTest, RecordWithoutMessagesEndsAtOnceAsFailed) {
    level->TaskSteppedIn(kDialogTask, nullptr);
    TaskDialogData empty;
    // Success and a bribe are set on purpose: if the outcome of the empty record were applied, the
    // 500 coins set below would not stay as they are.
    empty.IsSuccess = true;
    empty.Bribe = 100;
    RuvaLife::UserState().TotalMoney = 500;
    const TaskModel task(1, kDialogTask, TaskTypes::Dialog, true, false);
    // The hero is held by hand, so finding him free afterwards shows that the early end released
    // him.
    level->SetHeroCanMove(false);
    EXPECT_TRUE(ui.PanelAction->TaskActonDialogDo(task, HeroTypes::Hero1, empty));
    EXPECT_FALSE(dialog().IsShowed);
    EXPECT_EQ(script->ended, 1);
    EXPECT_TRUE(level->HeroCanMove());
    EXPECT_EQ(RuvaLife::UserState().TotalMoney, 500);  // no outcome applied
}

TEST_F(LevelDialogTest, HelperTaskStartsItsDialogWithoutATap) {
    StepOn(kHelperTask, 2);
    EXPECT_EQ(script->built, 1);
    EXPECT_TRUE(dialog().IsShowed);
    // Neither start button may appear, since the talk has already begun and a tap would have
    // nothing to start.
    EXPECT_FALSE(LevelUiTest::Shown(*tasks().StartDialogBtn));
    EXPECT_FALSE(LevelUiTest::Shown(*tasks().StartActionBtn));
}

TEST_F(LevelDialogTest, ActionTaskIsSettledOnTheTapWithoutTheWindow) {
    // An action task needs no lines: its result is applied on the tap and the dialog window is
    // never opened.
    StepOn(kActionTask, 0);
    EXPECT_TRUE(LevelUiTest::Shown(*tasks().StartActionBtn));
    EXPECT_FALSE(LevelUiTest::Shown(*tasks().StartDialogBtn));
    ASSERT_TRUE(Tap(*tasks().StartActionBtn));
    EXPECT_EQ(script->built, 1);
    EXPECT_FALSE(dialog().IsShowed);
    EXPECT_FALSE(tasks().IsShowed);
    EXPECT_TRUE(level->HeroCanMove());
}

TEST_F(LevelDialogTest, SecondShowKeepsTheFirstTasksButtons) {
    StepOn(kDialogTask, 1);
    // The panel is already up for the dialog task, so this second show is ignored. If it were not,
    // the action button would replace the dialog button.
    ui.PanelAction->TaskActionShow(TaskModel(1, kActionTask, TaskTypes::Action, true, false));
    EXPECT_TRUE(LevelUiTest::Shown(*tasks().StartDialogBtn));
    EXPECT_FALSE(LevelUiTest::Shown(*tasks().StartActionBtn));
}

TEST_F(LevelDialogTest, HidingTheWindowMidAnimationLeavesTheGateOpenForTheNextDialog) {
    StepOn(kDialogTask, 2);
    StartDialog();
    // The hide has to fall in the middle of an animation, while the count is above zero. A count
    // left over from it would keep Next shut for good in the following dialog.
    ASSERT_GT(dialog().AnimCount(), 0);
    dialog().Hide();
    EXPECT_EQ(dialog().AnimCount(), 0);
    script->next = Dialog(2);
    const TaskModel task(1, kDialogTask, TaskTypes::Dialog, true, false);
    tasks().TaskActonDialogDo(task, script->next);
    WaitForBoards();
    EXPECT_EQ(dialog().AnimCount(), 0);
    ASSERT_TRUE(Tap(*dialog().NextBtn));
    // Step reaching 1 shows that the new dialog took the tap, so the gate did not stay shut.
    EXPECT_EQ(dialog().Step(), 1);
}

TEST_F(LevelDialogTest, AnActionThatGivesAnItemNamesItAndLeavesNothingForSpaceToReplay) {
    struct Case {
        bool success;
        const char* notice;  // the item notice's sprite, empty when it stays hidden
    };
    const std::vector<Case> cases = {{true, "text:You got: item 2"}, {false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.success);
        // Both rows use one script object. The count starts again from zero so that exactly one
        // build can be expected of each row, and a fresh record drops the item change of the first
        // row.
        script->built = 0;
        script->next = TaskDialogData();
        script->next.IsSuccess = c.success;
        if (c.success) {
            // The item number 2 given here is the one the notice names as "item 2".
            script->next.InventoryChanges.emplace_back(true, HeroTypes::Hero1, 1, 2,
                                                       glm::vec3(0.0f));
        }
        level->TaskSteppedIn(kActionTask, nullptr);
        ASSERT_TRUE(Tap(*tasks().StartActionBtn));
        ImageButtonUI& notice = *ui.PanelAction->ItemGotTxt;
        EXPECT_EQ(LevelUiTest::Shown(notice) ? notice.Img->sprite : "", c.notice);
        EXPECT_FALSE(tasks().IsShowed);
        EXPECT_FALSE(level->TaskPanelShowed());
        // The panel is closed, so the call must find no task to run; a second build would mean
        // that the action was played again.
        level->TaskActonDo();  // what Space does
        EXPECT_EQ(script->built, 1);
        // Takes the notice down before the next row, which expects none and would otherwise find
        // this one still up.
        notice.ButtonDeactive();
    }
}

TEST_F(LevelDialogTest, TheButtonsSpacePressesNameItOnlyWhileKeysAreInUse) {
    // The shown key's sprite, empty while it is hidden.
    auto key = [](const ImageButtonUI& button) {
        // The caption is a component on the button's own object, and its label is a separate image
        // button that can be hidden without touching the button.
        const ImageButtonUI& label = *button.gameObject().GetComponent<KeyCaptionUI>()->Label;
        return LevelUiTest::Shown(label) ? label.Img->sprite : std::string();
    };
    StepOn(kDialogTask, 2);
    // The caption is brought up to date by a frame, not at the moment the button appears.
    Frame();
    EXPECT_EQ(key(*tasks().StartDialogBtn), "text:Space");  // a desktop before any input
    StartDialog();                                          // a click
    WaitForBoards();
    EXPECT_EQ(key(*dialog().NextBtn), "");
    // An arrow key brings the captions back without side effects; Space would also press Next and
    // move the talk on.
    PressKey(engine::KeyCode::UpArrow);
    Frame();
    EXPECT_EQ(key(*dialog().NextBtn), "text:Space");
    RuvaLife::SetLanguage(GameLanguages::Russian);
    // One frame after the language changes the caption is translated, with no further key press.
    Frame();
    EXPECT_EQ(key(*dialog().NextBtn), "text:Пробел");
}

}  // namespace
