// The level's comforts through its buttons: the question before Restart or Exit loses
// progress, the "saved" note, what the lose panel says was kept, the hints of the quest log
// and the settings reached from the pause panel.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Animator.h"
#include "engine/core/InputFrame.h"
#include "engine/core/Preferences.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "framework/helpers/GestHelpers.h"
#include "level/LevelCameraLogic.h"
#include "state/ComfortSettings.h"
#include "state/RuvaLife.h"
#include "state/TaskBigs.h"
#include "ui/level/ActionArrowUI.h"
#include "ui/level/ActionBigQuestPlaceUI.h"
#include "ui/level/ActionBigQuestRowUI.h"
#include "ui/level/LevelUiFixture.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelLoseUI.h"
#include "ui/level/PanelPauseUI.h"
#include "ui/level/SavingIndicatorUI.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/PanelConfirmUI.h"
#include "ui/widgets/PanelSettingsUI.h"
#include "ui/widgets/SliderUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"

namespace {

using leveluitest::LevelUiTest;

class LevelComfortsTest : public LevelUiTest {
protected:
    PanelPauseUI& pause() { return *ui.PanelPause; }
    PanelConfirmUI& confirm() { return *pause().Confirm; }
    // The indicator is a component on the action panel's own object, so it is looked up there; the
    // dereference relies on it being present.
    SavingIndicatorUI& saving() {
        return *ui.PanelAction->gameObject().GetComponent<SavingIndicatorUI>();
    }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, so
    // the calling test still goes on. Call it with nothing open, since Escape closes an open panel
    // first.
    void OpenPause() {
        PressKey(engine::KeyCode::Escape);
        ASSERT_TRUE(pause().IsShowed);
    }
};

// Each way of making progress the last save does not hold yet.
struct Unsaved {
    const char* what;
    // Takes the level so that a row can act through it; the present rows change the state through
    // RuvaLife and ignore the argument.
    std::function<void(LevelContoller&)> make;
};

// The rows touch different parts of the state: inventory, money, a task's step and a quest's
// visibility. Spending counts too, so a loss of money is progress just as a gain would be.
const Unsaved kUnsaved[] = {
    {"an item picked up",
     [](LevelContoller&) { RuvaLife::UserState().InventoryAdd(1, HeroTypes::Hero1, 3); }},
    {"money spent", [](LevelContoller&) { RuvaLife::UserState().MoneySpend(500); }},
    {"a talk moved on",
     [](LevelContoller&) { RuvaLife::Tasks().GetTaskModel(1, 6)->QuestNum = 1; }},
    {"a quest opened", [](LevelContoller&) { RuvaLife::UserQuests().SetShowState(4, true); }},
};

TEST_F(LevelComfortsTest, NothingUnsavedLeavesAtOnceWithoutAQuestion) {
    OpenPause();
    ASSERT_TRUE(Tap(*pause().ExitBtn));
    // Left at once: the level (and its panels) is gone.
    EXPECT_EQ(loads, std::vector<int>{RuvaLife::kMenuScene});
}

TEST_F(LevelComfortsTest, UnsavedProgressAsksBeforeRestartAndCancelKeepsPlaying) {
    for (const Unsaved& c : kUnsaved) {
        SCOPED_TRACE(c.what);
        // The rows run on one level and their changes pile up. Taking the present state as the new
        // baseline makes sure that the question below comes from this row's change and not from an
        // earlier one.
        RuvaLife::NoteRestartPoint();
        c.make(*level);
        OpenPause();
        ASSERT_TRUE(Tap(*pause().RestartBtn));
        ASSERT_TRUE(confirm().IsShowed);
        EXPECT_NE(confirm().MessageText->text.find("will be lost"), std::string::npos);
        // The confirm button carries the name of the action asked about, here Restart; the same
        // panel shows Exit when the exit button raised the question.
        EXPECT_EQ(confirm().ConfirmBtn->Img->sprite, "text:Restart");
        // Asking must load nothing by itself: the scene changes only after the confirm button.
        EXPECT_TRUE(loads.empty());

        ASSERT_TRUE(Tap(*confirm().CancelBtn));
        EXPECT_FALSE(confirm().IsShowed);
        EXPECT_TRUE(loads.empty());
        // Cancel returns to the pause panel, not to the game. It has to be closed here, or the
        // Escape of the next row's OpenPause would close it instead of opening it.
        ASSERT_TRUE(Tap(*pause().PlayBtn));
        EXPECT_FALSE(level->IsGameOnPause());
    }
}

TEST_F(LevelComfortsTest, TheBackKeyClosesTheQuestionAndTheSettingsBeforeThePause) {
    // A gold key makes Exit ask, which gives this test a question to back out of.
    level->OnGoldKeyCollected();
    OpenPause();
    ASSERT_TRUE(Tap(*pause().ExitBtn));
    ASSERT_TRUE(confirm().IsShowed);
    // From here three presses of Escape peel off one layer at a time: the question, the settings,
    // then the pause itself. The pause is checked after each of the first two, so a press that
    // closed two layers would fail.
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(confirm().IsShowed);
    EXPECT_TRUE(pause().IsShowed);
    ASSERT_TRUE(Tap(*pause().SettingsBtn));
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(pause().Settings->IsShowed);
    EXPECT_TRUE(pause().IsShowed);
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(pause().IsShowed);
    // Escape on the question counts as Cancel, so no scene may have been loaded on the way out.
    EXPECT_TRUE(loads.empty());
}

TEST_F(LevelComfortsTest, AKeyOfThisRoundAsksBeforeExitAndConfirmingLeaves) {
    level->OnGoldKeyCollected();
    OpenPause();
    ASSERT_TRUE(Tap(*pause().ExitBtn));
    ASSERT_TRUE(confirm().IsShowed);
    EXPECT_EQ(confirm().ConfirmBtn->Img->sprite, "text:Exit");
    ASSERT_TRUE(Tap(*confirm().ConfirmBtn));
    EXPECT_EQ(loads, std::vector<int>{RuvaLife::kMenuScene});
}

TEST_F(LevelComfortsTest, ASavedMilestoneShowsTheNoteAndLeavesNothingToLose) {
    EXPECT_FALSE(saving().IsShowing()) << "loading the level is no milestone";
    // The save needs something new in it, because a save that changes nothing shows no note, as
    // the second SaveGame below proves.
    RuvaLife::UserQuests().SetShowState(4, true);
    RuvaLife::SaveGame();
    // The note appears on the frame after the save, not inside SaveGame.
    Frame();
    EXPECT_TRUE(saving().IsShowing());
    EXPECT_TRUE(Shown(*saving().Label));
    EXPECT_EQ(saving().Label->text, "Progress saved");
    // Runs a tenth of a second past the note's full time, so the check does not fall on the very
    // moment it hides.
    Run(SavingIndicatorUI::kShowSeconds + 0.1);
    EXPECT_FALSE(Shown(*saving().Label));

    RuvaLife::SaveGame();  // nothing new: no second note
    Frame();
    EXPECT_FALSE(saving().IsShowing());
    // The quest opened above is in the save by now, so there is nothing to lose and the tap loads
    // the level directly.
    OpenPause();
    ASSERT_TRUE(Tap(*pause().RestartBtn));
    EXPECT_EQ(loads, std::vector<int>{RuvaLife::kLevelScene}) << "restarted without a question";
}

TEST_F(LevelComfortsTest, TheLosePanelSaysWhatTheLastSaveKeptNotWhatWasLost) {
    RuvaLife::UserQuests().SetCompletedState(0);
    RuvaLife::UserQuests().SetCompletedState(2);
    RuvaLife::UserState().TotalMoney = 1200;
    RuvaLife::SaveGame();
    RuvaLife::UserQuests().SetCompletedState(4);  // done after the save: lost with the round
    // Both live numbers now differ from the saved ones: three quests done and 50 coins against two
    // and 1200. A panel that read the live state would say 3 and 50, so the text below can only
    // come from the save.
    RuvaLife::UserState().TotalMoney = 50;
    level->OnHeroDie(LevelContoller::kLoseCaught);
    EXPECT_EQ(ui.PanelLose->KeptTxt->text, "Kept: 2 quests done, 1200 coins");
}

TEST_F(LevelComfortsTest, EachOpenQuestHintsWhereToGoAndTheHintFollowsTheStory) {
    // The action panel takes quests as 16-bit numbers, and an enum class does not convert to one
    // by itself.
    const auto quest = [](TaskBigs q) { return static_cast<std::int16_t>(q); };
    ActionBigQuestPlaceUI& log = *ui.PanelAction->BigQuestPlace;
    ui.PanelAction->BigQuestNew(quest(TaskBigs::E1_GotoFarm));
    ASSERT_TRUE(Tap(*ui.PanelAction->gameObject().FindChild("BigQuestsBtn")));
    ASSERT_TRUE(log.IsShowed);
    EXPECT_EQ(log.RowActive1->HintTxt->text, "Head west to the farm gate");

    // At the farm gate the first quest is done and the mayor is next.
    ui.PanelAction->BigQuestCompleted(quest(TaskBigs::E1_GotoFarm));
    // The log stays open while the quests change, so its rows have to be refreshed in place and
    // not only when it is next opened.
    ui.PanelAction->BigQuestNew(quest(TaskBigs::E1_TalkMayor1));
    // Completing the farm quest frees the first active row, and the new quest moves up into it
    // instead of taking the second.
    EXPECT_EQ(log.RowActive1->GetQuestNum(), quest(TaskBigs::E1_TalkMayor1));
    EXPECT_EQ(log.RowActive1->HintTxt->text, "See mayor Bammer at the city hall");
    // The completed row has no hint field at all, so the pointer itself is null; code that writes
    // hints must check for it.
    EXPECT_EQ(log.RowCompleted1->HintTxt, nullptr) << "a finished quest needs no hint";

    // Language() returns a reference, so this only stores the value. The hint checked next belongs
    // to a quest added afterwards and is written in the new language.
    RuvaLife::Language() = GameLanguages::Russian;
    ui.PanelAction->BigQuestNew(quest(TaskBigs::GetProfit));
    // The mayor's quest is still open and keeps the first active row, so this one lands in the
    // second.
    EXPECT_EQ(log.RowActive2->HintTxt->text, "Заберите прибыль у Монро в банке");
}

TEST_F(LevelComfortsTest, PauseSettingsStoreEachChangeAndTheLevelFollowsThem) {
    OpenPause();
    ASSERT_TRUE(Tap(*pause().SettingsBtn));
    PanelSettingsUI& settings = *pause().Settings;
    ASSERT_TRUE(settings.IsShowed);

    // A tap has to reach two places: the live setting, which the level reads, and the stored
    // preference under its key.
    ASSERT_TRUE(Tap(*settings.ReduceMotionBtn));
    EXPECT_TRUE(ComfortSettings::ReduceMotion());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ComfortSettings::kReduceMotionKey), 1);
    // With the setting on, the turn must leave the camera's target at its idle angle.
    level->CameraLogic->RotateRight();
    EXPECT_EQ(level->CameraLogic->TargetRotate(), level->CameraLogic->IdleRotate())
        << "with reduced motion the camera does not lean";
    ASSERT_TRUE(Tap(*settings.ControlBtn));
    EXPECT_EQ(RuvaLife::ControlType(), RuvaLife::ControlTypes::Stopper);
    ASSERT_TRUE(Tap(*settings.LanguageBtn));
    EXPECT_EQ(RuvaLife::Language(), GameLanguages::Russian);
    EXPECT_EQ(pause().TitleTxt->text, "ПАУЗА") << "the pause panel follows the language";

    // Pressing at the track's far right sets the highest sensitivity.
    const glm::vec4 track = settings.SensitivitySlider->Track->WorldRect();
    // The rectangle holds x, y, width and height, so this point lies one unit inside the right
    // edge at half height. With x 100 and width 200 the tap is at 299; at 300 it could miss the
    // track.
    TapAt({track.x + track.z - 1.0f, track.y + track.w / 2.0f});
    EXPECT_EQ(ComfortSettings::SwipeSensitivity(), ComfortSettings::kMaxSensitivity);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ComfortSettings::kSensitivityKey),
              ComfortSettings::kMaxSensitivity);
}

}  // namespace

namespace {

// A drag of `pixels` to the right over the level, then the release.
void DragRight(enginetest::World& world, float pixels) {
    // A swipe takes three frames: the press sets the starting point, the second frame moves the
    // pointer while it is still held, and the last has no input, which is the release. Only x
    // changes, so the drag is purely horizontal.
    engine::InputFrame down;
    down.pointerHeld = true;
    down.pointerPosition = {300.0f, 500.0f};
    world.Frame(0.02, down);
    engine::InputFrame drag = down;
    drag.pointerPosition.x += pixels;
    world.Frame(0.02, drag);
    world.Frame(0.02);
}

TEST_F(LevelComfortsTest, SwipeSensitivitySetsHowLongASwipeMustBe) {
    struct Case {
        int sensitivity;
        // Lengths are multiples of GestHelpers::SwipeTolerance(), so the cases hold whatever that
        // distance is.
        float lengthInStandardSwipes;
        bool turns;
    };
    // The needed length shrinks as sensitivity grows, and the pairs close in on it from both
    // sides: between 0.8 and 1.2 at 100, between 1.5 and 2.2 at 50, between 0.4 and 0.6 at 200.
    // That fits 100 divided by the sensitivity: 1, 2 and 0.5.
    const Case cases[] = {{100, 0.8f, false}, {100, 1.2f, true}, {50, 1.5f, false},
                          {50, 2.2f, true},   {200, 0.6f, true}, {200, 0.4f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sensitivity) + "% " +
                     std::to_string(c.lengthInStandardSwipes));
        ComfortSettings::SetSwipeSensitivity(c.sensitivity);
        // The arrow keeps its last state, so without this reset, and the frame that lets the
        // animator take it, the third case would still read the "Right" of the second and fail.
        level->SetActionArrowIdle();
        Frame();
        DragRight(world, c.lengthInStandardSwipes * GestHelpers::SwipeTolerance());
        // Comparing two booleans checks both directions: a long swipe must turn and a short one
        // must not.
        EXPECT_EQ(ui.PanelAction->Arrows->Anim->currentState() == "Right", c.turns);
    }
}

}  // namespace
