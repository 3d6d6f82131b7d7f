/*
 * Checks the quest log, which keeps a shown flag and a completed flag for each quest number
 * together with the number completed last. The first tests work on the log in memory: which quests
 * count as open, what completing one records and which numbers are refused. The rest save it into
 * a temporary folder and compare the raw bytes, with ".." standing for filler bytes that are not
 * compared, so a change of layout fails here.
 */
#include "state/RuvaBigQuests.h"

#include <gtest/gtest.h>

#include "framework/file_system/ByteConverter.h"
#include "framework/file_system/SaveTestSupport.h"

namespace {

// Quest 3 is shown but completed and quest 9 is completed but never shown, so neither is open. The
// 77 stays in front because numbers are appended to the caller's list, and 2 comes before 5
// although 5 was set first.
TEST(RuvaBigQuestsTest, OpenQuestsAreShownAndNotCompleted) {
    RuvaBigQuests quests;
    quests.SetShowState(5, true);
    quests.SetShowState(2, true);
    quests.SetShowState(3, true);
    quests.SetCompletedState(3);
    quests.SetCompletedState(9);
    std::vector<std::int16_t> open = {77};
    quests.GetShowedNums(open);
    EXPECT_EQ(open, (std::vector<std::int16_t>{77, 2, 5}));
    EXPECT_TRUE(quests.IsShowed(3));
    EXPECT_TRUE(quests.IsCompleted(9));

    quests.SetShowState(5, false);
    open.clear();
    quests.GetShowedNums(open);
    EXPECT_EQ(open, (std::vector<std::int16_t>{2}));
}

// The latest call wins, not the highest number: 7 and then 4 gives 4. Before any completion the
// answer is -1.
TEST(RuvaBigQuestsTest, LastCompletedIsTheLatest) {
    RuvaBigQuests quests;
    EXPECT_EQ(quests.GetLastCompletedNum(), -1);
    quests.SetCompletedState(7);
    quests.SetCompletedState(4);
    EXPECT_EQ(quests.GetLastCompletedNum(), 4);
}

TEST(RuvaBigQuestsTest, NumbersOutsideTheLogAreIgnored) {
    RuvaBigQuests quests;
    // Valid numbers run from 0 to 199, so 200 is the first one past the end.
    for (std::int16_t bad : {std::int16_t{-1}, std::int16_t{200}, std::int16_t{32767}}) {
        quests.SetShowState(bad, true);
        quests.SetCompletedState(bad);
        EXPECT_FALSE(quests.IsShowed(bad));
        EXPECT_FALSE(quests.IsCompleted(bad));
    }
    EXPECT_EQ(quests.GetLastCompletedNum(), -1);
}

TEST(RuvaBigQuestsTest, SavedLayoutAndRoundTrip) {
    TempDataFolder data;
    RuvaBigQuests quests;
    quests.SetShowState(0, true);
    quests.SetShowState(2, true);
    quests.SetShowState(3, true);
    quests.SetCompletedState(3);
    quests.SetCompletedState(199);
    ASSERT_TRUE(quests.Save("beq.kfd"));

    const Bytes bytes = data.Read("beq.kfd");
    // Each quest takes two bytes, shown and then completed: quest 3 gives 01 01. Four quests are
    // spelled out, 195 empty pairs cover 4 to 198, and 199 follows.
    const std::string expected =
        ".. .. .. .. .. .. .. .. "  // fillers: integer, float
        "01 00 00 00 01 00 01 01 " +
        Repeat("00 00 ", 195) +
        "00 01 "        // quest 199 completed
        ".. .. .. .. "  // filler float
        "C7 00";        // last completed 199
    EXPECT_EQ(CompareToHex(bytes, expected), "");
    const int intFiller = ByteConverter::GetInt32(bytes).value();
    EXPECT_GE(intFiller, 10);
    EXPECT_LE(intFiller, 98);

    RuvaBigQuests read;
    ASSERT_TRUE(FileManager::Load("beq.kfd", {&read}));
    EXPECT_EQ(read.GetLastCompletedNum(), 199);
    for (std::int16_t q = 0; q < RuvaBigQuests::kQuestCount; ++q) {
        EXPECT_EQ(read.IsShowed(q), quests.IsShowed(q)) << q;
        EXPECT_EQ(read.IsCompleted(q), quests.IsCompleted(q)) << q;
    }
}

TEST(RuvaBigQuestsTest, NewLogFile) {
    TempDataFolder data;
    ASSERT_TRUE(RuvaBigQuests().Save("beq.kfd"));
    const Bytes bytes = data.Read("beq.kfd");
    // The closing FF FF is -1 as a 16-bit number: nothing completed yet.
    EXPECT_EQ(CompareToHex(bytes, Repeat(".. ", 8) + Repeat("00 ", 400) + ".. .. .. .. FF FF"), "");
}

}  // namespace
