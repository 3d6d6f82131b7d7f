/*
 * Checks the task table in memory and in its 548-byte file. Tasks are looked up by world and
 * number, changed through the returned pointer, then saved and loaded into a second table for
 * comparison. Two kinds of change are told apart: methods ending in Do alter the stored task,
 * while the other Change methods return a separate outcome. File checks rely on a fixed layout of
 * a leading number, 90 records of 6 bytes and a random filler.
 */
#include "state/TaskData.h"

#include <gtest/gtest.h>

#include "framework/file_system/ByteConverter.h"
#include "framework/file_system/SaveTestSupport.h"

namespace {

// Offset of task k (from 1) in "tsk.kfd": after the leading number, 6 bytes per task.
std::size_t TaskOffset(int taskIndex) {
    // Task 1 starts at byte 4, task 10 at 4 + 6 * 9 = 58 and task 90 at 538, which leaves the
    // filler at 544.
    return 4 + 6 * static_cast<std::size_t>(taskIndex - 1);
}

Bytes Slice(const Bytes& bytes, std::size_t offset, std::size_t count) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                 bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

TEST(TaskDataTest, NewTableHoldsTheDefaultTasks) {
    TaskData tasks;
    EXPECT_TRUE(tasks.GetTaskModel(1, 6)->IsHightLight);
    const TaskModel* helper = tasks.GetTaskModel(1, 19);
    EXPECT_EQ(helper->TaskType, TaskTypes::Helper);
    EXPECT_FALSE(helper->IsActive);
    // Numbers run from 1 to 90, and callers get null on either side of that range.
    EXPECT_EQ(tasks.GetTaskModel(1, 91), nullptr);
    EXPECT_EQ(tasks.GetTaskModel(1, 0), nullptr);
    // Asking for world 2 gives the very same object as world 1, so a change made through one is
    // seen through the other.
    EXPECT_EQ(tasks.GetTaskModel(2, 6), tasks.GetTaskModel(1, 6));
    const TaskModel* plain = tasks.GetTaskModel(1, 90);
    EXPECT_EQ(plain->TaskType, TaskTypes::Dialog);
    EXPECT_TRUE(plain->IsActive);
    EXPECT_FALSE(plain->IsHightLight);
    EXPECT_EQ(plain->QuestNum, 0);
    EXPECT_EQ(plain->WorldNum, 1);
}

TEST(TaskDataTest, CompletionFollowsTheStoredTask) {
    TaskData tasks;
    EXPECT_TRUE(tasks.IsTaskCompleted(1, 10, 0));
    EXPECT_FALSE(tasks.IsTaskCompleted(1, 10, 1));
    tasks.GetTaskModel(1, 10)->ChangeQuestDo(1);
    EXPECT_TRUE(tasks.IsTaskCompleted(1, 10, 1));
    // A task that does not exist is never completed, even for quest number 0, which a new task
    // already satisfies.
    EXPECT_FALSE(tasks.IsTaskCompleted(1, 91, 0));
}

TEST(TaskDataTest, ChangeQueriesBuildOutcomesAndLeaveTheTask) {
    TaskModel task(1, 21, TaskTypes::Action, true);
    task.ChangeQuestDo(4);
    const TaskDialogTaskForEnable off = task.ChangeEnable(false);
    EXPECT_FALSE(off.Enable);
    // The outcome carries the new value while the task keeps its own, so the caller has to apply
    // it separately.
    EXPECT_TRUE(task.IsActive);
    EXPECT_EQ(off.World, 1);
    EXPECT_EQ(off.TaskIndex, 21);
    EXPECT_EQ(off.QuestNum, 4);
    EXPECT_EQ(off.TaskType, TaskTypes::Action);

    const auto all = task.ChangeEnableAndHightLightAndType(false, true, TaskTypes::Helper);
    EXPECT_FALSE(all.Enable);
    EXPECT_TRUE(all.HighLight);
    EXPECT_EQ(all.TaskType, TaskTypes::Helper);
    EXPECT_EQ(task.ChangeQuest(9).QuestNum, 9);
    EXPECT_EQ(task.QuestNum, 4);
    // Outcomes can be chained, and the quest number set first has to survive the later highlight
    // change.
    EXPECT_EQ(all.ChangeQuest(2).ChangeHightLight(false).QuestNum, 2);
}

TEST(TaskDataTest, SavedLayoutAndRoundTrip) {
    TempDataFolder data;
    TaskData tasks;
    TaskModel* ten = tasks.GetTaskModel(1, 10);
    ten->ChangeQuestDo(7);
    ten->ChangeTaskTypeDo(TaskTypes::Helper);
    ten->IsActive = false;
    TaskModel* last = tasks.GetTaskModel(1, 90);
    last->ChangeQuestDo(-3);
    last->IsHightLight = true;
    ASSERT_TRUE(tasks.Save("tsk.kfd"));

    const Bytes bytes = data.Read("tsk.kfd");
    ASSERT_EQ(bytes.size(), 548u);
    EXPECT_EQ(Slice(bytes, 0, 4), HexBytes("53 00 00 00"));
    // Each record holds the quest number and the type as 16-bit little-endian values, then the
    // active and highlight bytes. Task 90 with quest -3 gives FD FF, type 2 (Dialog), and 01 01.
    const std::pair<int, const char*> expected[] = {
        {1, "00 00 02 00 01 00"},  {6, "00 00 02 00 01 01"},  {16, "00 00 03 00 01 00"},
        {19, "00 00 03 00 00 00"}, {21, "00 00 01 00 01 00"}, {10, "07 00 03 00 00 00"},
        {90, "FD FF 02 00 01 01"},
    };
    for (const auto& [task, hex] : expected) {
        EXPECT_EQ(Slice(bytes, TaskOffset(task), 6), HexBytes(hex)) << "task " << task;
    }
    const float filler = ByteConverter::GetSingle(Slice(bytes, 544, 4)).value();
    // The filler is random on each save, so only its range can be checked.
    EXPECT_GE(filler, 1.11f);
    EXPECT_LE(filler, 77.7f);

    TaskData read;
    ASSERT_TRUE(FileManager::Load("tsk.kfd", {&read}));
    for (int index = 1; index <= TaskData::kWorld1TaskCount; ++index) {
        const TaskModel* a = read.GetTaskModel(1, index);
        const TaskModel* b = tasks.GetTaskModel(1, index);
        EXPECT_EQ(a->QuestNum, b->QuestNum) << index;
        EXPECT_EQ(a->TaskType, b->TaskType) << index;
        EXPECT_EQ(a->IsActive, b->IsActive) << index;
        EXPECT_EQ(a->IsHightLight, b->IsHightLight) << index;
    }
}

TEST(TaskDataTest, ShortFileLeavesLaterTasksZero) {
    TempDataFolder data;
    TaskData tasks;
    ASSERT_TRUE(tasks.Save("tsk.kfd"));
    Bytes bytes = data.Read("tsk.kfd");
    // Keeps 16 bytes: the leading number and the first two tasks.
    bytes.resize(TaskOffset(3));
    data.Write("tsk.kfd", bytes);

    TaskData read;
    ASSERT_TRUE(FileManager::Load("tsk.kfd", {&read}));
    EXPECT_EQ(read.GetTaskModel(1, 2)->TaskType, TaskTypes::Dialog);
    const TaskModel* cut = read.GetTaskModel(1, 3);
    // Zero is none of Action (1), Dialog (2) or Helper (3), so code reading a loaded task must
    // cope with such a type. TaskIndex is not in the file and keeps the number given by the table.
    EXPECT_EQ(static_cast<int>(cut->TaskType), 0);
    EXPECT_FALSE(cut->IsActive);
    EXPECT_EQ(cut->TaskIndex, 3);
}

}  // namespace
