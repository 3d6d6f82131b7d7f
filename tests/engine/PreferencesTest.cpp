#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include <gtest/gtest.h>

#include "EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace fs = std::filesystem;

namespace {

fs::path TempDir(const std::string& name) {
    // The process id keeps test runs going on at the same time apart; the removal below clears
    // leftovers from an earlier run that had the same id.
    fs::path dir = fs::temp_directory_path() / ("ruva-prefs-" + name + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST(Preferences, GarbageLinesAreSkippedAndGoodKeysSurvive) {
    const std::string text =
        "Lng=1\n"
        "\x01\x02\xff binary junk\n"
        "Snd=abc\n"
        "=5\n"
        "Msc = 0 \r\n"
        "Ctrlt=99999999999999\n"
        "RateUs=-2\n"
        "no equals sign\n"
        "bad key!=3\n";
    int skipped = 0;
    auto values = engine::Preferences::Parse(text, &skipped);
    // Blanks and the carriage return around "Msc = 0" are trimmed, and negative values are
    // accepted.
    EXPECT_EQ(values, (std::map<std::string, int>{{"Lng", 1}, {"Msc", 0}, {"RateUs", -2}}));
    // The six are the binary line, the non-numeric Snd, the empty key, the Ctrlt value too large
    // for an int, the line without an equals sign, and the key with a space and an exclamation
    // mark.
    EXPECT_EQ(skipped, 6);
}

TEST(Preferences, ValuesPersistAcrossStoresAndFileStaysReadable) {
    const fs::path dir = TempDir("persist");
    {
        engine::Preferences prefs(dir / "prefs.txt");
        prefs.SetInt("Lng", 1);
        prefs.SetInt("Snd", 0);
        prefs.SetInt("no good key", 4);
    }
    engine::Preferences again(dir / "prefs.txt");
    EXPECT_EQ(again.GetInt("Lng", 7), 1);
    EXPECT_EQ(again.GetInt("Snd", 7), 0);
    EXPECT_EQ(again.GetInt("Msc", 7), 7);
    EXPECT_FALSE(again.HasKey("no good key"));
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
    fs::remove_all(dir);
}

TEST(Preferences, AFileWithGarbageLoadsItsGoodKeysAndIsRewrittenClean) {
    const fs::path dir = TempDir("garbage");
    // The zero byte is appended as a char because a string built from a literal would end at it.
    const std::string text = std::string("Lng=1\n\x7f") + '\0' + "garbage\nSnd=0\n";
    std::ofstream(dir / "prefs.txt", std::ios::binary) << text;
    engine::Preferences prefs(dir / "prefs.txt");
    EXPECT_EQ(prefs.GetInt("Lng", 5), 1);
    EXPECT_EQ(prefs.GetInt("Snd", 5), 0);
    prefs.SetInt("Msc", 1);
    // The first store is still open here, so SetInt itself must have written the file, without
    // waiting for the destructor.
    engine::Preferences again(dir / "prefs.txt");
    EXPECT_EQ(again.values(), (std::map<std::string, int>{{"Lng", 1}, {"Msc", 1}, {"Snd", 0}}));
    fs::remove_all(dir);
}

// A file that cannot even be looked at (here a link to itself, which stops root as well) must
// not stop the game: the settings start from their defaults and a change is still kept.
TEST(Preferences, AFileThatCannotBeLookedAtGivesDefaults) {
    const fs::path dir = TempDir("loop");
    // The relative target resolves inside the same directory, so the link points at itself and
    // following it fails.
    fs::create_symlink("prefs.txt", dir / "prefs.txt");
    std::unique_ptr<engine::Preferences> prefs;
    ASSERT_NO_THROW(prefs = std::make_unique<engine::Preferences>(dir / "prefs.txt"));
    EXPECT_TRUE(prefs->values().empty());
    EXPECT_EQ(prefs->GetInt("Lng", 5), 5);
    prefs->SetInt("Lng", 1);
    EXPECT_EQ(engine::Preferences(dir / "prefs.txt").GetInt("Lng", 5), 1);
    fs::remove_all(dir);
}

// Two ways a data folder becomes unwritable: a file sits where a parent folder should be
// (this stops root as well), or the folder loses its write permission (not for root).
TEST(DataFolder, AnUnwritableFolderIsLoggedOncePerFileAndRecovers) {
    const fs::path base = TempDir("blocked");
    const fs::path dir = base / "parent" / "data";
    fs::create_directories(dir);
    engine::DataFolder folder(dir);
    ASSERT_TRUE(folder.WriteAtomic("sl.kfd", {1, 2, 3}));
    std::vector<std::string> messages;
    engine::Log::SetSink([&](engine::Log::Level, const std::string& m) { messages.push_back(m); });

    fs::rename(base / "parent", base / "moved");
    std::ofstream(base / "parent") << "not a folder";
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(folder.WriteAtomic("sl.kfd", {9, 9, 9}));
        EXPECT_FALSE(folder.WriteAtomic("tsk.kfd", {9}));
    }
    // Ten writes failed, five for each of two names, and each name is reported once.
    EXPECT_EQ(messages.size(), 2u);

    fs::remove(base / "parent");
    fs::rename(base / "moved", base / "parent");
    // The failed writes of {9, 9, 9} must leave the earlier content whole.
    EXPECT_EQ(*folder.Read("sl.kfd"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(folder.WriteAtomic("sl.kfd", {4}));
    EXPECT_EQ(*folder.Read("sl.kfd"), (std::vector<std::uint8_t>{4}));

    // Root ignores permission bits, so this part would not fail as expected there.
    if (::geteuid() != 0) {
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(folder.WriteAtomic("sl.kfd", {5}));
        EXPECT_FALSE(folder.WriteAtomic("sl.kfd", {5}));
        EXPECT_EQ(messages.size(), 3u);  // a new failure after a success is news again
        // Write permission has to come back before remove_all can delete the folder's content.
        fs::permissions(dir, fs::perms::owner_all);
    }
    // The sink refers to the local messages vector, so it is removed before that vector goes away.
    engine::Log::SetSink({});
    fs::remove_all(base);
}

TEST(DataFolder, ReadGivesNothingForMissingFilesAndFolders) {
    const fs::path dir = TempDir("read");
    engine::DataFolder folder(dir);
    // A directory under the file's name can be neither read as a file nor replaced by a write.
    fs::create_directories(dir / "gld.kfd");
    EXPECT_FALSE(folder.Read("gld.kfd").has_value());
    EXPECT_FALSE(folder.Read("missing").has_value());
    EXPECT_FALSE(folder.WriteAtomic("gld.kfd", {1}));
    fs::remove_all(dir);
}

// Two runs on one folder save the same file at once: the second writes in between the
// first's write and its rename. Each has a temporary file of its own, so both saves succeed.
TEST(DataFolder, TwoRunsSavingOneFileAtOnceNeverShareATemporaryFile) {
    const fs::path dir = TempDir("two-runs");
    engine::DataFolder first(dir);
    engine::DataFolder second(dir);
    bool interleaved = false;
    first.SetFaultHook([&](std::string_view step, const fs::path&) {
        if (step == "rename" && !interleaved) {
            interleaved = true;
            EXPECT_TRUE(second.WriteAtomic("sl.kfd", {2}));
        }
        return 0;
    });
    EXPECT_TRUE(first.WriteAtomic("sl.kfd", {1}));
    EXPECT_TRUE(interleaved);
    EXPECT_EQ(*first.Read("sl.kfd"), (std::vector<std::uint8_t>{1}));
    fs::remove_all(dir);
}

TEST(DataFolder, OneRunAtATimeHoldsTheFolderAsItsWriter) {
    const fs::path dir = TempDir("lock");
    {
        engine::DataFolder running(dir);
        engine::DataFolder another(dir);
        EXPECT_TRUE(running.TakeWriterLock());
        EXPECT_FALSE(another.TakeWriterLock());
        EXPECT_TRUE(another.HeldElsewhere());
    }
    // The lock goes with the run that held it.
    engine::DataFolder next(dir);
    EXPECT_TRUE(next.TakeWriterLock());
    fs::remove_all(dir);
}
