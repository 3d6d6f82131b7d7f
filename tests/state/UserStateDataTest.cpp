/*
 * Checks the player's progress record: its rules for items, money and story, and its 268-byte
 * file. KnownRecord() builds one record through the public methods, and kKnownFile spells out the
 * bytes it must produce. Saving is compared with that text and loading starts from it, so each
 * direction is tested without relying on the other. Fillers are random, so they are left open in
 * the text and checked by range. Fields that are not stored must keep their defaults after a load.
 */
#include "state/UserStateData.h"

#include <cstdint>
#include <limits>
#include <span>

#include <gtest/gtest.h>

#include "framework/file_system/ByteConverter.h"
#include "framework/file_system/SaveTestSupport.h"

namespace {

using HeroTypes = UserStateData::HeroTypes;

// A view from the offset to the end, with no copy, so the bytes must outlive it. The offset must
// not exceed the size, because subspan does not check it.
std::span<const std::uint8_t> At(const Bytes& bytes, std::size_t offset) {
    return std::span<const std::uint8_t>(bytes).subspan(offset);
}

// A record with every stored field away from its default.
UserStateData KnownRecord() {
    UserStateData user = UserStateData::DefaultUser();
    user.InStory = false;
    user.StoryNum = 3;
    user.HeroHasChanges = true;
    // One more than the default 980000, giving -1, which the file shows as FF FF FF FF.
    user.MoneySpend(980001);
    user.EpisodeNum = 2;
    // Not part of the file. It is set to 4 here so that the load test can show WorldNum staying at
    // 1.
    user.WorldNum = 4;
    auto& changes = user.HeroDatasChanges;
    changes.CurrentHeroPlay = HeroTypes::Hero2;
    changes.Hero1Changes.HasChangePosition = true;
    changes.Hero1Changes.CanMoveUp = true;
    changes.Hero1Changes.CanMoveLeft = true;
    changes.Hero1Changes.Position = {1.0f, -2.0f};
    // Also left out of the file; the five flag bytes per hero are HasChangePosition, then up,
    // right, down and left.
    changes.Hero1Changes.NotPlaceHeroAtTime = true;
    changes.Hero2Changes.CanMoveDown = true;
    changes.Hero2Changes.Position = {0.5f, 0.0f};
    user.InventoryAdd(1, HeroTypes::Hero1, 5);
    // Frees hero 2's first slot and marks item 3 as used. The next line fills that slot with world
    // 2, item 99, stored as 02 00 00 00 63 00 00 00.
    user.InventoryRemove(1, HeroTypes::Hero2, 3);
    user.InventoryAdd(2, HeroTypes::Hero2, 99);
    // Goes in and straight out again, which leaves no slot behind but sets the last trash byte,
    // 99.
    user.InventoryAdd(1, HeroTypes::Hero1, 99);
    user.InventoryRemove(1, HeroTypes::Hero1, 99);
    return user;
}

// "sl.kfd" of KnownRecord(); ".." are the random fillers.
const std::string kKnownFile =
    ".. .. .. .. "                                            // filler 10..98
    ".. .. .. .. .. .. .. .. "                                // two filler floats
    "00 "                                                     // InStory
    "03 00 00 00 "                                            // StoryNum
    "20 00 00 00 47 04 51 04 20 00 3F 04 4F 04 3B 04 38 04 "  // fixed filler text
    "48 04 4C 04 41 04 4F 04 20 00 77 00 68 00 61 00 74 00 "
    ".. .. .. .. "                             // filler float
    "01 "                                      // HeroHasChanges
    "FF FF FF FF "                             // TotalMoney -1
    "02 00 00 00 "                             // EpisodeNum
    "02 00 00 00 "                             // CurrentHeroPlay Hero2
    "01 01 00 00 01 00 00 80 3F 00 00 00 C0 "  // hero 1: flags, (1, -2)
    "00 00 00 01 00 00 00 00 3F 00 00 00 00 "  // hero 2: flags, (0.5, 0)
    ".. .. .. .. "                             // filler float
    "01 00 00 00 05 00 00 00 " +
    Repeat("FF FF FF FF ", 6) +  // hero 1 slots
    ".. .. .. .. "               // filler float
    "02 00 00 00 63 00 00 00 " +
    Repeat("FF FF FF FF ", 6) +                 // hero 2 slots
    "00 00 00 01 " + Repeat("00 ", 95) + "01";  // trash 0..99

TEST(UserStateDataTest, NewRecordHoldsTheNewGameState) {
    const UserStateData user = UserStateData::DefaultUser();
    EXPECT_EQ(user.WorldNum, 1);
    EXPECT_TRUE(user.InStory);
    EXPECT_EQ(user.StoryNum, 1);
    EXPECT_EQ(user.EpisodeNum, 1);
    EXPECT_EQ(user.TotalMoney, 980000);
    EXPECT_FALSE(user.HeroHasChanges);
    EXPECT_EQ(user.HeroDatasChanges.CurrentHeroPlay, HeroTypes::Hero1);
    EXPECT_EQ(user.DebugData, "NOT LOADED");
    EXPECT_TRUE(user.HasHeroInventory(1, HeroTypes::Hero2, 3));
    EXPECT_FALSE(user.HasHeroInventory(1, HeroTypes::Hero1, 3));
    EXPECT_FALSE(user.HasItemInTrash(1, 3));
    // World 2 has no trash entries, and a missing entry counts as used up rather than as
    // available.
    EXPECT_TRUE(user.HasItemInTrash(2, 0));
    EXPECT_EQ(user.GetInventory(1, HeroTypes::Hero1)->size(), 4u);
    // A hero number without an inventory gives null, so callers must check before using the
    // result.
    EXPECT_EQ(user.GetInventory(1, static_cast<HeroTypes>(3)), nullptr);
}

TEST(UserStateDataTest, InventoryAddsOnceAndOnlyIntoFreeSlots) {
    UserStateData user;
    user.InventoryAdd(1, HeroTypes::Hero1, 5);
    // The second 5 takes no slot, so 6, 7 and 8 fill the other three and 9 is dropped without an
    // error.
    user.InventoryAdd(1, HeroTypes::Hero1, 5);
    for (int item : {6, 7, 8, 9}) {
        user.InventoryAdd(1, HeroTypes::Hero1, item);
    }
    const auto& slots = *user.GetInventory(1, HeroTypes::Hero1);
    EXPECT_EQ(slots[0].ItemIndex, 5);
    EXPECT_EQ(slots[1].ItemIndex, 6);
    EXPECT_EQ(slots[3].ItemIndex, 8);
    EXPECT_FALSE(user.HasHeroInventory(1, HeroTypes::Hero1, 9));
    user.InventoryAdd(1, static_cast<HeroTypes>(0), 5);
    EXPECT_FALSE(user.HasHeroInventory(1, static_cast<HeroTypes>(0), 5));
}

TEST(UserStateDataTest, RemovingAnItemFreesItsSlotAndUsesItUp) {
    UserStateData user;
    user.InventoryRemove(1, HeroTypes::Hero2, 3);
    EXPECT_TRUE(user.GetInventory(1, HeroTypes::Hero2)->front().IsFree());
    EXPECT_TRUE(user.HasItemInTrash(1, 3));
    // The freed first slot is used again, so the position of an item says nothing about when it
    // was picked up.
    user.InventoryAdd(1, HeroTypes::Hero2, 7);
    EXPECT_EQ(user.GetInventory(1, HeroTypes::Hero2)->front().ItemIndex, 7);

    UserStateData other;
    // Hero 1 does not hold item 3, so nothing happens: it is not marked as used, and hero 2 keeps
    // it.
    other.InventoryRemove(1, HeroTypes::Hero1, 3);
    EXPECT_FALSE(other.HasItemInTrash(1, 3));
    EXPECT_TRUE(other.HasHeroInventory(1, HeroTypes::Hero2, 3));
}

TEST(UserStateDataTest, ItemNumbersWithoutATrashEntryAreSafe) {
    UserStateData user;
    // The trash covers items 0 to 99, and a number on either side answers true, as if used up.
    EXPECT_TRUE(user.HasItemInTrash(1, 100));
    EXPECT_TRUE(user.HasItemInTrash(1, -1));
    user.InventoryAdd(1, HeroTypes::Hero1, 150);
    user.InventoryRemove(1, HeroTypes::Hero1, 150);
    EXPECT_FALSE(user.HasHeroInventory(1, HeroTypes::Hero1, 150));
}

TEST(UserStateDataTest, MoneyGoesNegativeAndStopsAtTheIntLimits) {
    UserStateData user;
    user.MoneySpend(980001);
    EXPECT_EQ(user.TotalMoney, -1);
    // From -1 this reaches 2147483646, one below the limit, so earning 10 more would overflow and
    // has to stop at the maximum.
    user.MoneyEarn(std::numeric_limits<int>::max());
    user.MoneyEarn(10);
    EXPECT_EQ(user.TotalMoney, std::numeric_limits<int>::max());
    // The smallest int has no positive counterpart in an int, so spending it cannot be done by
    // negating it; the total has to stay at the maximum.
    user.MoneySpend(std::numeric_limits<int>::min());
    EXPECT_EQ(user.TotalMoney, std::numeric_limits<int>::max());
}

TEST(UserStateDataTest, StoryAndWorldProgress) {
    UserStateData user;
    user.InStory = false;
    // Playing a story also switches InStory back on. Story 7 does not complete the game yet, and
    // story 8 does.
    user.PlayStory(7);
    EXPECT_TRUE(user.InStory);
    EXPECT_FALSE(user.IsGameCompleted());
    user.PlayStory(8);
    EXPECT_TRUE(user.IsGameCompleted());

    user.HeroHasChanges = true;
    user.HeroDatasChanges.CurrentHeroPlay = HeroTypes::Hero2;
    user.HeroDatasChanges.Hero1Changes.HasChangePosition = true;
    user.HeroDatasChanges.Hero1Changes.CanMoveUp = true;
    user.HeroDatasChanges.Hero2Changes.HasChangePosition = true;
    // Moving on clears the pending hero changes and both position flags and returns to hero 1, but
    // leaves the movement flags alone, as the last check shows.
    user.GoNextWorld();
    EXPECT_EQ(user.WorldNum, 2);
    EXPECT_FALSE(user.HeroHasChanges);
    EXPECT_EQ(user.HeroDatasChanges.CurrentHeroPlay, HeroTypes::Hero1);
    EXPECT_FALSE(user.HeroDatasChanges.Hero1Changes.HasChangePosition);
    EXPECT_FALSE(user.HeroDatasChanges.Hero2Changes.HasChangePosition);
    EXPECT_TRUE(user.HeroDatasChanges.Hero1Changes.CanMoveUp);
}

TEST(UserStateDataTest, SavedLayoutMatchesTheKnownFile) {
    TempDataFolder data;
    UserStateData user = KnownRecord();
    ASSERT_TRUE(FileManager::Save("sl.kfd", {&user}));
    const Bytes bytes = data.Read("sl.kfd");
    ASSERT_EQ(bytes.size(), 268u);
    EXPECT_EQ(CompareToHex(bytes, kKnownFile), "");

    // The text comparison skips the fillers, so their ranges are checked here. The float offsets
    // follow from the layout: 53 is 21 + 32, just past the text, and 132 is 100 + 32, just past
    // hero 1's four slots of 8 bytes.
    const int intFiller = ByteConverter::GetInt32(bytes).value();
    EXPECT_GE(intFiller, 10);
    EXPECT_LE(intFiller, 98);
    const struct {
        std::size_t offset;
        float min, max;
    } floats[] = {{4, 1.05f, 190.0f},
                  {8, 99.999f, 1983.33f},
                  {53, 3.33f, 83.83f},
                  {96, 7.73f, 73.87f},
                  {132, 7.73f, 73.87f}};
    for (const auto& filler : floats) {
        const float value = ByteConverter::GetSingle(At(bytes, filler.offset)).value();
        EXPECT_GE(value, filler.min) << filler.offset;
        EXPECT_LE(value, filler.max) << filler.offset;
    }
}

TEST(UserStateDataTest, NewRecordFileIsTheDefaultLayout) {
    TempDataFolder data;
    ASSERT_TRUE(UserStateData::DefaultUser().Save("sl.kfd"));
    const Bytes bytes = data.Read("sl.kfd");
    EXPECT_EQ(bytes.size(), 268u);
    EXPECT_EQ(bytes[12], 1);                                    // InStory
    EXPECT_EQ(ByteConverter::GetInt32(At(bytes, 58)), 980000);  // TotalMoney
    EXPECT_EQ(ByteConverter::GetInt32(At(bytes, 136)), 1);      // hero 2 slot 1 world
    EXPECT_EQ(ByteConverter::GetInt32(At(bytes, 140)), 3);      // hero 2 slot 1 item
    // A free slot is stored as -1, not 0. Hero 1 starts with no items, while hero 2's first slot
    // holds world 1, item 3.
    EXPECT_EQ(ByteConverter::GetInt32(At(bytes, 100)), -1);     // hero 1 slot 1 world
}

TEST(UserStateDataTest, KnownFileLoadsIntoEveryStoredField) {
    TempDataFolder data;
    data.Write("sl.kfd", HexBytes(kKnownFile));
    UserStateData user = UserStateData::DefaultUser();
    ASSERT_TRUE(FileManager::Load("sl.kfd", {&user}));

    const UserStateData known = KnownRecord();
    EXPECT_EQ(user.DebugData, "Loading.. ");
    // The file has no world number, so the default stays even though KnownRecord() set 4.
    EXPECT_EQ(user.WorldNum, 1);
    EXPECT_EQ(user.InStory, known.InStory);
    EXPECT_EQ(user.StoryNum, known.StoryNum);
    EXPECT_EQ(user.HeroHasChanges, known.HeroHasChanges);
    EXPECT_EQ(user.TotalMoney, known.TotalMoney);
    EXPECT_EQ(user.EpisodeNum, known.EpisodeNum);
    const auto& got = user.HeroDatasChanges;
    EXPECT_EQ(got.CurrentHeroPlay, HeroTypes::Hero2);
    EXPECT_TRUE(got.Hero1Changes.HasChangePosition);
    EXPECT_TRUE(got.Hero1Changes.CanMoveUp);
    EXPECT_FALSE(got.Hero1Changes.CanMoveRight);
    EXPECT_FALSE(got.Hero1Changes.CanMoveDown);
    EXPECT_TRUE(got.Hero1Changes.CanMoveLeft);
    // The known record has this set to true, but it is not stored, so the loaded record keeps
    // false.
    EXPECT_FALSE(got.Hero1Changes.NotPlaceHeroAtTime);
    // Exact comparison works because 1, -2 and 0.5 have exact float forms.
    EXPECT_EQ(got.Hero1Changes.Position, glm::vec2(1.0f, -2.0f));
    EXPECT_FALSE(got.Hero2Changes.HasChangePosition);
    EXPECT_TRUE(got.Hero2Changes.CanMoveDown);
    EXPECT_EQ(got.Hero2Changes.Position, glm::vec2(0.5f, 0.0f));
    for (HeroTypes hero : {HeroTypes::Hero1, HeroTypes::Hero2}) {
        const auto& a = *user.GetInventory(1, hero);
        const auto& b = *known.GetInventory(1, hero);
        for (std::size_t slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(a[slot].WorldNum, b[slot].WorldNum);
            EXPECT_EQ(a[slot].ItemIndex, b[slot].ItemIndex);
        }
    }
    for (int item = 0; item < 100; ++item) {
        // Checks all 100 entries, so a trash list shifted by even one byte fails, not just a
        // missing mark.
        EXPECT_EQ(user.HasItemInTrash(1, item), item == 3 || item == 99) << item;
    }
}

}  // namespace
