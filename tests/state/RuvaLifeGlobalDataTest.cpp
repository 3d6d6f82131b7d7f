/*
 * Pins down the small global file, whose version decides whether the progress files are read,
 * along with how short, empty and missing files load.
 */
#include "state/RuvaLifeGlobalData.h"

#include <gtest/gtest.h>

#include "framework/file_system/SaveTestSupport.h"

namespace {

TEST(RuvaLifeGlobalDataTest, SavedLayoutIsTheVersionTheFlagAndReservedValues) {
    TempDataFolder data;
    RuvaLifeGlobalData global;
    EXPECT_EQ(global.FileVersion, 13);
    EXPECT_EQ(global.FileVersionLoaded, 0);
    global.IsNewGame = true;
    ASSERT_TRUE(global.Save("gld.kfd"));
    // Four bytes of version (0D is 13, low byte first), one for the flag and 21 that are not
    // compared: 26 in all.
    EXPECT_EQ(CompareToHex(data.Read("gld.kfd"), "0D 00 00 00 01" + Repeat(" ..", 21)), "");
}

TEST(RuvaLifeGlobalDataTest, LoadReadsTheVersionIntoFileVersionLoaded) {
    TempDataFolder data;
    // A file cut off after its first byte still yields 13, and an empty one loads successfully
    // with version 0.
    const std::pair<const char*, int> files[] = {
        {"0C 00 00 00 01 00 00 80 3F 00 00 80 3F 05 00 00 00 01 00 00 80 3F 09 00 00 00", 12},
        {"0D 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", 13},
        {"0D 00", 13},
        {"0D", 13},
        {"", 0},
    };
    for (const auto& [hex, version] : files) {
        SCOPED_TRACE(hex);
        data.Write("gld.kfd", HexBytes(hex));
        RuvaLifeGlobalData global;
        EXPECT_TRUE(FileManager::Load("gld.kfd", {&global}));
        EXPECT_EQ(global.FileVersionLoaded, version);
        EXPECT_EQ(global.FileVersion, 13);
    }
}

TEST(RuvaLifeGlobalDataTest, MissingFileLeavesNoVersionLoaded) {
    TempDataFolder data;
    RuvaLifeGlobalData global;
    // Unlike an empty file, a missing one makes Load return false.
    EXPECT_FALSE(FileManager::Load("gld.kfd", {&global}));
    EXPECT_EQ(global.FileVersionLoaded, 0);
    EXPECT_FALSE(global.IsNewGame);
}

}  // namespace
