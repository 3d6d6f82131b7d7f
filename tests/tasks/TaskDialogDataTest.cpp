/*
 * Checks the plain record that describes the outcome of a task dialog: its starting values, the
 * numbering of its messages, and which fields make it a milestone or lead out of the level. Most
 * tests fill records by hand, with no level or scene, and read back fields and the two predicates.
 * The last one takes its entries from a TaskModel, whose change methods return what goes into
 * TasksForEnable. Where a rule has several inputs, they stand in a case table, one row per
 * combination.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "state/TaskModel.h"
#include "tasks/TaskDialogData.h"

namespace {

const glm::vec3 kZero(0.0f);

TEST(TaskDialogData, StartsUnsuccessfulWithNothingToChange) {
    const TaskDialogData d;
    EXPECT_TRUE(d.DialogMsgs.empty());
    EXPECT_FALSE(d.IsSuccess);
    EXPECT_TRUE(d.TasksForEnable.empty());
    EXPECT_FALSE(d.DoDark);
    EXPECT_TRUE(d.InventoryChanges.empty());
    // Both quest slots go through the same checks, so neither can start with a default of its own.
    for (const TaskBigQuestChanges* c : {&d.BigQuestChange1, &d.BigQuestChange2}) {
        EXPECT_FALSE(c->HasChanging);
        EXPECT_FALSE(c->ChangingNew);
        EXPECT_FALSE(c->IsNew);
        EXPECT_FALSE(c->ChangingCompleted);
    }
    EXPECT_FALSE(d.CurrentHero.HasChanges);
    for (const TaskDialogHeroChanges* h : {&d.Hero1Changes, &d.Hero2Changes}) {
        EXPECT_FALSE(h->HasChangePosition);
        EXPECT_FALSE(h->NotPlaceHeroAtTime);
        EXPECT_EQ(h->Position, glm::vec2(0.0f));
        EXPECT_FALSE(h->CanMoveUp || h->CanMoveRight || h->CanMoveDown || h->CanMoveLeft);
    }
    EXPECT_EQ(d.Bribe, 0);
    EXPECT_EQ(d.ChangeEpisodeNum, 0);
    EXPECT_EQ(d.StoryNum, 0);
    EXPECT_EQ(d.BubblePerces, kZero);
    EXPECT_FALSE(d.BubbleLookToRight);
    EXPECT_FALSE(d.IsMilestone());
    EXPECT_FALSE(d.LeavesLevel());
}

// One AddDialogMsg call: with a bubble when `bubble` is set.
struct MsgCall {
    int perc;
    std::string text;
    // When empty, the test calls the two-argument AddDialogMsg; a value selects the overload that
    // also takes a place and a direction.
    std::optional<glm::vec3> bubble;
    bool right;
};

TEST(TaskDialogData, MessagesAreNumberedInAddOrderWhicheverFormIsUsed) {
    // Negative percs and an empty text are mixed in on purpose: all five calls must be stored as
    // given, and none may be skipped.
    const std::vector<MsgCall> calls = {
        {-1, "Hey, old man!", std::nullopt, false},
        {4, "Bring me a fish.", std::nullopt, true},  // `right` ignored without a bubble
        {-2, "Jack here.", glm::vec3(12.5f, 3.0f, -119.55f), true},
        {-1, "", glm::vec3(1.0f, 2.0f, 3.0f), false},
        {19, "Harbos speaks.", std::nullopt, false},
    };
    TaskDialogData d;
    for (const MsgCall& c : calls) {
        if (c.bubble) {
            d.AddDialogMsg(c.perc, c.text, *c.bubble, c.right);
        } else {
            d.AddDialogMsg(c.perc, c.text);
        }
    }
    // Has to be an ASSERT, because the loop below indexes DialogMsgs by the size of `calls`.
    ASSERT_EQ(d.DialogMsgs.size(), calls.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        const TaskDialogMessage& m = d.DialogMsgs[i];
        // Both overloads share one counter that starts at zero: "Jack here." is the first call
        // with a bubble, yet it gets step 2 because two messages came before it.
        EXPECT_EQ(m.DialogStep, static_cast<int>(i));
        EXPECT_EQ(m.PercIndexForTalk, calls[i].perc);
        EXPECT_EQ(m.Message, calls[i].text);
        // A message without a bubble must hold the zero vector and false, so "Bring me a fish."
        // expects false although its row says true.
        EXPECT_EQ(m.BubbleHeroes, calls[i].bubble.value_or(kZero));
        EXPECT_EQ(m.BubbleLookToRight, calls[i].bubble ? calls[i].right : false);
    }
}

TEST(TaskDialogData, RecordsCountTheirOwnMessages) {
    TaskDialogData first;
    first.AddDialogMsg(-1, "a");
    first.AddDialogMsg(-1, "b");
    TaskDialogData second;
    second.AddDialogMsg(2, "c");
    // With a counter shared between records, "c" would get 2 here, after 0 and 1 in the first
    // record.
    EXPECT_EQ(second.DialogMsgs.front().DialogStep, 0);
}

// What a quest-log change holds after a series of operations.
struct QuestChangeCase {
    const char* name;
    // Applied in order to a single change object, so a row can show what a second call keeps and
    // what it replaces.
    std::vector<std::pair<char, TaskBigs>> ops;  // 'n' SetAsNew, 'c' SetAsCompleted
    bool has, changingNew, isNew, completed;
    std::int16_t num;
};

TEST(TaskBigQuestChanges, SettersFillTheChangeTheyName) {
    const std::vector<QuestChangeCase> cases = {
        {"none", {}, false, false, false, false, 0},
        {"new", {{'n', TaskBigs::E1_BringFish}}, true, true, true, false, 1},
        {"completed", {{'c', TaskBigs::GetProfit}}, true, false, false, true, 199},
        {"new then completed",
         {{'n', TaskBigs::E4_FindHelmet}, {'c', TaskBigs::E4_FindHelmet}},
         true,
         true,
         true,
         true,
         14},
        {"later quest wins the number",
         {{'c', TaskBigs::E1_TalkMayor1}, {'n', TaskBigs::E5_TalkToMayor}},
         true,
         true,
         true,
         true,
         23},
    };
    for (const QuestChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TaskBigQuestChanges change;
        for (const auto& [op, quest] : c.ops) {
            if (op == 'n') {
                change.SetAsNew(quest);
            } else {
                change.SetAsCompleted(quest);
            }
        }
        EXPECT_EQ(change.HasChanging, c.has);
        EXPECT_EQ(change.ChangingNew, c.changingNew);
        EXPECT_EQ(change.IsNew, c.isNew);
        // Flags add up while the number is overwritten. In the last row completion was set for
        // E1_TalkMayor1 and stays true, although BigQuestNum has moved on to 23 for
        // E5_TalkToMayor.
        EXPECT_EQ(change.ChangingCompleted, c.completed);
        EXPECT_EQ(change.BigQuestNum, c.num);
    }
}

TEST(TaskDialogData, AnOutcomeIsAMilestoneExactlyWhenAQuestChangeIsSet) {
    struct Case {
        bool change1, change2, milestone;
    };
    // All four combinations of the two slots are listed: either slot alone is enough, and both
    // together still count.
    for (const Case c : {Case{false, false, false}, Case{true, false, true},
                         Case{false, true, true}, Case{true, true, true}}) {
        TaskDialogData d;
        d.IsSuccess = true;
        d.Bribe = 100;  // other outcome fields do not make a milestone
        d.ChangeEpisodeNum = 2;
        // One slot is filled as completed and the other as new, so both kinds of change are shown
        // to count.
        if (c.change1) {
            d.BigQuestChange1.SetAsCompleted(TaskBigs::E1_RequestBank);
        }
        if (c.change2) {
            d.BigQuestChange2.SetAsNew(TaskBigs::E2_SaveJack);
        }
        EXPECT_EQ(d.IsMilestone(), c.milestone) << c.change1 << c.change2;
    }
}

TEST(TaskDialogData, OnlyAPositiveEpisodeOrStoryLeavesTheLevel) {
    struct Case {
        int episode, story;
        bool leaves;
    };
    // Each number is tested by itself and not as a sum: -3 and 3 add up to zero, yet the positive
    // story still leaves the level.
    for (const Case c : {Case{0, 0, false}, Case{-1, -5, false}, Case{2, 0, true}, Case{0, 8, true},
                         Case{-3, 3, true}}) {
        TaskDialogData d;
        d.ChangeEpisodeNum = c.episode;
        d.StoryNum = c.story;
        d.DoDark = true;  // darkening alone stays in the level
        EXPECT_EQ(d.LeavesLevel(), c.leaves) << c.episode << "/" << c.story;
    }
}

TEST(TaskDialogInventoryChange, ShortFormShowsTheGainAtTheCurrentHero) {
    // The last two arguments are both plain numbers, so swapping them would compile; the different
    // values 1 and 12 make such a mix-up fail.
    const TaskDialogInventoryChange take(false, HeroTypes::Hero2, 1, 12);
    EXPECT_FALSE(take.ForHero);
    EXPECT_EQ(take.HeroType, HeroTypes::Hero2);
    EXPECT_EQ(take.WorldNum, 1);
    EXPECT_EQ(take.InventoryIndex, 12);
    EXPECT_EQ(take.Position, kZero);

    const TaskDialogInventoryChange give(true, HeroTypes::Hero1, 1, 2,
                                         glm::vec3(-6.5f, -1.5f, -57.15f));
    EXPECT_TRUE(give.ForHero);
    EXPECT_EQ(give.HeroType, HeroTypes::Hero1);
    EXPECT_EQ(give.InventoryIndex, 2);
    EXPECT_EQ(give.Position, glm::vec3(-6.5f, -1.5f, -57.15f));
}

// A script's outcome as it builds one: entries are snapshots of the task, kept in order.
TEST(TaskDialogData, TaskEntriesAreSnapshotsKeptInOrder) {
    TaskModel task7(1, 7, TaskTypes::Dialog, true, true);
    task7.ChangeQuestDo(2);
    TaskDialogData d;
    // The returned entry must be a copy. It is read only after the task has moved on to quest 5,
    // and a view of the live task would then show 5 and not 2.
    d.TasksForEnable.push_back(task7.ChangeHightLight(false));
    task7.ChangeQuestDo(5);  // a direct write after the first entry
    d.TasksForEnable.push_back(
        task7.ChangeEnableAndHightLightAndType(false, false, TaskTypes::Action));

    ASSERT_EQ(d.TasksForEnable.size(), 2u);
    const TaskDialogTaskForEnable& early = d.TasksForEnable[0];
    EXPECT_EQ(early.TaskIndex, 7);
    EXPECT_EQ(early.QuestNum, 2);  // carries the quest number of its moment
    // Enable comes from the task's constructor flags, since ChangeHightLight(false) changes the
    // highlight alone.
    EXPECT_TRUE(early.Enable);
    EXPECT_FALSE(early.HighLight);
    const TaskDialogTaskForEnable& late = d.TasksForEnable[1];
    // The call that built this entry was given no quest number, so the 5 can only come from the
    // task's own state at that moment.
    EXPECT_EQ(late.QuestNum, 5);
    EXPECT_FALSE(late.Enable);
    EXPECT_EQ(late.TaskType, TaskTypes::Action);
}

}  // namespace
