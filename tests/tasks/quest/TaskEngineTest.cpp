// The task engine's flow around one task: bubbles, the darkened wait, the save rule, hero
// placements, and the records it ends at once.
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteRenderer.h"
#include "framework/file_system/FileManager.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "state/TaskBigs.h"
#include "tasks/DialogBubbleLogic.h"
#include "tasks/TaskDotLogic.h"

namespace {

using questtest::QuestWorld;

// The result refers to the live record, so tests can set a task's stage directly. The index must
// belong to an existing task, since the pointer is not checked.
TaskModel& Task(int index) {
    return *RuvaLife::Tasks().GetTaskModel(1, index);
}

bool QuestShowed(TaskBigs quest) {
    return RuvaLife::UserQuests().IsShowed(static_cast<std::int16_t>(quest));
}

// QuestWorld builds no dialog bubbles and no task point, so the fixture adds them to the current
// scene. They are tied to that scene's script, and a test that reloads the level would have to set
// them up again.
class TaskEngine : public ::testing::Test {
protected:
    TaskEngine() {
        // The loop goes over the addresses of the script's two bubble members, so writing through
        // slot fills the script itself.
        for (DialogBubbleLogic** slot : {&quest.script().Bubble1, &quest.script().Bubble2}) {
            engine::GameObject& o = quest.world().scene().CreateObject("bubble");
            *slot = &o.AddComponent<DialogBubbleLogic>();
            (*slot)->BubbleSprite = &o.AddComponent<engine::SpriteRenderer>();
        }
        engine::GameObject& dotObject = quest.world().scene().CreateObject("dot");
        dot = &dotObject.AddComponent<TaskDotLogic>();
        quest.world().Frame();
    }

    // The hero is asked for at each call, so the position is always that of the hero in control
    // now.
    glm::vec3 HeroAt() { return quest.level().Hero()->transform().localPosition(); }
    glm::vec3 BubbleAt(DialogBubbleLogic* bubble) { return bubble->transform().localPosition(); }

    QuestWorld quest;
    TaskDotLogic* dot = nullptr;
};

TEST_F(TaskEngine, BubblesAlternateStartingWithTheSecondAndFollowThePointsLookDirection) {
    struct Case {
        HeroLookDirectionOnDialog look;
        bool isHero;
        glm::vec3 offset;
        bool lookRight;  // the flag after the table; the bubble is mirrored by its negation
    };
    using L = HeroLookDirectionOnDialog;
    // The hero's own bubble moves by 0.4 and the other speaker's by 2.4. A diagonal joins its two
    // sides for the other speaker: Up is -2.4 in x, Right is +2.4 in z, and UpRight is both.
    const std::vector<Case> cases = {
        {L::None, true, {0, 0, 0}, true},
        {L::Up, true, {0, 0, 0.4f}, true},
        {L::RightDown, true, {0, 0, 0.4f}, true},
        {L::Down, true, {0.4f, 0, -0.4f}, false},
        {L::LeftUp, true, {0, 0, -0.4f}, false},
        {L::Up, false, {-2.4f, 0, 0}, true},
        {L::UpRight, false, {-2.4f, 0, 2.4f}, true},
        {L::Right, false, {0, 0, 2.4f}, true},
        {L::RightDown, false, {2.4f, 0, 2.4f}, true},
        {L::Down, false, {2.4f, 0, 0}, true},
        {L::DownLeft, false, {2.4f, 0, -2.4f}, true},
        {L::Left, false, {0, 0, -2.4f}, true},
        {L::LeftUp, false, {-2.4f, 0, -2.4f}, true},
    };
    // Stepping in hands the dot to the level, and its LookDirection is then changed for each row.
    // Task 2 only serves to carry it.
    quest.level().TaskSteppedIn(2, dot);
    DialogBubbleLogic* expected = quest.script().Bubble2;
    for (const Case& c : cases) {
        // The last digit of the trace is 1 for the hero and 0 for the other speaker, and the
        // digits before it are the direction.
        SCOPED_TRACE(static_cast<int>(c.look) * 10 + c.isHero);
        dot->LookDirection = c.look;
        // With the second argument true the zero vector is not the target: the bubble belongs at
        // the hero plus the row's offset.
        quest.script().Flow().BubbleShow(c.isHero, true, glm::vec3(0.0f));
        const glm::vec3 want = HeroAt() + c.offset;
        EXPECT_NEAR(BubbleAt(expected).x, want.x, 1e-4);
        EXPECT_NEAR(BubbleAt(expected).z, want.z, 1e-4);
        ASSERT_NE(expected->BubbleSprite, nullptr);
        EXPECT_EQ(expected->BubbleSprite->flipX, !c.lookRight);
        expected =
            expected == quest.script().Bubble1 ? quest.script().Bubble2 : quest.script().Bubble1;
    }
    // A set position is used as it stands, whatever the point says.
    quest.script().Flow().BubbleShow(false, false, {5.0f, 3.0f, 7.0f});
    EXPECT_NEAR(BubbleAt(expected).x, 5.0f, 1e-4);
    EXPECT_NEAR(BubbleAt(expected).z, 7.0f, 1e-4);
    EXPECT_TRUE(expected->BubbleSprite->flipX);
}

TEST_F(TaskEngine, TheBaseScriptsDefaultDialogClosesItsTaskAfterOneTalk) {
    // The script and the task are plain locals, so neither the scene nor the saved progress takes
    // part.
    TaskController base;
    TaskModel task(1, 60, TaskTypes::Dialog, true, true);
    const TaskDialogData first = base.DoTaskDialog(task, HeroTypes::Hero1);
    ASSERT_EQ(first.DialogMsgs.size(), 2u);
    EXPECT_EQ(first.DialogMsgs[0].PercIndexForTalk, 1);
    EXPECT_EQ(first.DialogMsgs[0].Message, "Hello..");
    EXPECT_EQ(first.DialogMsgs[1].PercIndexForTalk, -1);
    EXPECT_TRUE(first.IsSuccess);
    ASSERT_EQ(first.TasksForEnable.size(), 1u);
    EXPECT_FALSE(first.TasksForEnable[0].Enable);
    EXPECT_FALSE(first.TasksForEnable[0].HighLight);
    EXPECT_EQ(first.TasksForEnable[0].QuestNum, 1);

    // Nothing has applied the first record, so the move from stage 1 to 2 comes from DoTaskDialog
    // itself.
    const TaskDialogData second = base.DoTaskDialog(task, HeroTypes::Hero1);
    ASSERT_EQ(second.DialogMsgs.size(), 1u);
    EXPECT_EQ(second.DialogMsgs[0].Message, "Well..");
    EXPECT_EQ(second.TasksForEnable[0].QuestNum, 2);
}

TEST_F(TaskEngine, ARecordWithoutMessagesEndsAtOnceUnsuccessfulAndFreesTheHero) {
    // Task 5 has no script in world 1.
    Task(5).IsActive = true;
    Task(5).TaskType = TaskTypes::Dialog;
    // Kept for the last check, which shows that an unsuccessful record costs nothing.
    const int money = RuvaLife::UserState().TotalMoney;
    quest.Play(5, HeroTypes::Hero1);
    ASSERT_TRUE(quest.built);
    EXPECT_TRUE(quest.last.DialogMsgs.empty());
    EXPECT_FALSE(quest.last.IsSuccess);
    EXPECT_TRUE(quest.level().HeroCanMove());
    EXPECT_EQ(Task(5).QuestNum, 0);
    EXPECT_EQ(RuvaLife::UserState().TotalMoney, money);
}

TEST_F(TaskEngine, ADarkenedOutcomeWaitsOneSecondBeforeItIsApplied) {
    quest.level().TaskSteppedIn(2, nullptr);
    // Movement is taken away first, so getting it back at the end shows that the outcome was
    // finished.
    quest.level().SetHeroCanMove(false);
    TaskDialogData data;
    data.IsSuccess = true;
    data.DoDark = true;
    // ChangeQuest only makes an entry for the record. The task itself still reads 0 until the
    // outcome is applied.
    data.TasksForEnable.push_back(Task(27).ChangeQuest(7));
    quest.script().TaskActonEnd(data);
    // Nine frames of 0.1 make 0.9 seconds, just short of the wait. The 0.15 that follows brings it
    // to 1.05, past one second with room for rounding.
    for (int i = 0; i < 9; ++i) {
        quest.world().Frame(0.1);
    }
    EXPECT_EQ(Task(27).QuestNum, 0);
    EXPECT_FALSE(quest.level().HeroCanMove());
    quest.world().Frame(0.15);
    EXPECT_EQ(Task(27).QuestNum, 7);
    EXPECT_TRUE(quest.level().HeroCanMove());
}

TEST_F(TaskEngine, AMilestoneIsWrittenAtOnceButNotWhileTheTimerRuns) {
    // Play runs for at most five seconds of frames, so 500 can't run out during it.
    quest.level().StartTimer(500.0f);
    quest.Play(16, HeroTypes::Hero1);
    ASSERT_TRUE(quest.last.IsSuccess);
    EXPECT_TRUE(QuestShowed(TaskBigs::E1_GotoFarm));
    // The fixture counts only milestones applied without a timer, so this one is left out.
    EXPECT_EQ(quest.savedMilestones, 0);
    // Loading replaces memory with what the files hold. The quest was there a moment ago and is
    // now gone, so it was never written.
    RuvaLife::LoadGame();
    EXPECT_FALSE(QuestShowed(TaskBigs::E1_GotoFarm));

    quest.level().StopTimer();
    // The panel of the first round is closed, so the task can be stepped into and started afresh.
    quest.level().TaskActionHide();
    quest.Play(16, HeroTypes::Hero1);
    EXPECT_EQ(quest.savedMilestones, 1);
    EXPECT_TRUE(quest.badSaves.empty());
    RuvaLife::LoadGame();
    EXPECT_TRUE(QuestShowed(TaskBigs::E1_GotoFarm));
    EXPECT_FALSE(Task(16).IsActive);
}

// Task 6 opens and closes no big quest, so its outcome is no milestone and lives in memory only.
// Its stage goes to 1 and falls back to 0 on loading.
TEST_F(TaskEngine, AnOutcomeWithoutAQuestChangeIsLostOnALevelRestart) {
    quest.Play(6, HeroTypes::Hero1);
    ASSERT_TRUE(quest.last.IsSuccess);
    EXPECT_EQ(Task(6).QuestNum, 1);
    RuvaLife::LoadGame();
    EXPECT_EQ(Task(6).QuestNum, 0);
}

TEST_F(TaskEngine, APlacementForLaterLeavesTheHeroButBecomesHisNextStart) {
    TaskDialogHeroChanges later;
    later.HasChangePosition = true;
    later.NotPlaceHeroAtTime = true;
    later.Position = {12.0f, -120.0f};
    later.CanMoveDown = true;
    TaskDialogData data;
    data.IsSuccess = true;
    data.Hero1Changes = later;
    // The new quest makes this outcome a milestone. Without it nothing would be written, and the
    // placement would be lost at LoadGame.
    data.BigQuestChange1.SetAsNew(TaskBigs::E5_TalkToMayor);
    const glm::vec3 before = HeroAt();
    quest.level().TaskSteppedIn(2, nullptr);
    quest.script().TaskActonEnd(data);
    // Exact equality is right here, because the hero must not have been moved at all.
    EXPECT_EQ(HeroAt(), before);
    RuvaLife::LoadGame();
    const UserStateData& user = RuvaLife::UserState();
    EXPECT_TRUE(user.HeroHasChanges);
    EXPECT_TRUE(user.HeroDatasChanges.Hero1Changes.HasChangePosition);
    EXPECT_EQ(user.HeroDatasChanges.Hero1Changes.Position, glm::vec2(12.0f, -120.0f));
    EXPECT_TRUE(user.HeroDatasChanges.Hero1Changes.CanMoveDown);
}

// Stage 9 of task 53 is where the story leaves it after the delivery. Playing it again must
// neither succeed nor fall back to stage 2, which is what a first contact gives.
TEST_F(TaskEngine, TheMillerKeepsHisFlourOnceDeliveredInsteadOfStartingOver) {
    RuvaLife::UserState().EpisodeNum = 4;
    Task(50).QuestNum = 4;
    Task(53).QuestNum = 9;
    quest.Play(53, HeroTypes::Hero1);
    ASSERT_TRUE(quest.built);
    EXPECT_FALSE(quest.last.IsSuccess);
    // The messages set this apart from a task without a script: he still answers, though nothing
    // comes of it.
    EXPECT_FALSE(quest.last.DialogMsgs.empty());
    EXPECT_EQ(Task(53).QuestNum, 9);

    // The first contact itself still works.
    quest.level().TaskActionHide();
    Task(53).QuestNum = 0;
    quest.Play(53, HeroTypes::Hero1);
    EXPECT_TRUE(quest.last.IsSuccess);
    EXPECT_EQ(Task(53).QuestNum, 2);
}

TEST_F(TaskEngine, AnEndedTaskClosesItsPanelSoSpaceDoesNotStartItAgain) {
    struct Case {
        int task;
        TaskTypes type;
        std::int16_t boatmanQuest;  // the boatman's stage, which lets the rod be taken
        bool success;
        bool activeAfter;  // offered again once the hero comes back
    };
    // The two rows for task 3 differ only in the boatman's stage: at 2 the rod is taken and its
    // task goes off, at 0 it is refused and stays on offer.
    const std::vector<Case> cases = {
        {6, TaskTypes::Dialog, 0, true, true},   // the rubble keeps its point
        {4, TaskTypes::Dialog, 0, false, true},  // the busy boatman
        {3, TaskTypes::Action, 2, true, false},  // the rod is taken
        {3, TaskTypes::Action, 0, false, true},  // the rod is not his to take yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task * 10 + static_cast<int>(c.type));
        // The task's state is set anew in each round, because an earlier row may have changed it.
        // The third row switches task 3 off, and the fourth needs it on.
        Task(c.task).IsActive = true;
        Task(c.task).TaskType = c.type;
        Task(4).QuestNum = c.boatmanQuest;
        quest.Play(c.task, HeroTypes::Hero1);
        ASSERT_TRUE(quest.built);
        EXPECT_EQ(quest.last.IsSuccess, c.success);
        EXPECT_EQ(Task(c.task).IsActive, c.activeAfter);
        // The panel has to be hidden and the flow has to have let go of its task, whether the
        // outcome succeeded or not.
        EXPECT_FALSE(quest.level().TaskPanelShowed());
        EXPECT_EQ(quest.script().Flow().CurrentTask(), nullptr);

        // Play left this true, so it is cleared to let a dialog started by the next call show.
        quest.built = false;
        quest.level().TaskActonDo();  // what Space does
        EXPECT_FALSE(quest.built);
        // A press that starts nothing must not hold the hero in place either.
        EXPECT_TRUE(quest.level().HeroCanMove());
    }
}

}  // namespace
