// Saving into a data folder that cannot take the files: a folder in the way of a file, a file
// in place of the folder, a full or read-only file system. The tests run as root in CI, so
// they use obstacles that stop root too. Saving must fail without harm: logged once per file,
// the progress kept in memory, the files on disk as they were, and the next save after the
// obstacle is gone must succeed.
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/file_system/SaveTestSupport.h"
#include "state/RuvaLife.h"
#include "state/SaveNotices.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;

const std::vector<std::string> kSaveFiles = {RuvaLife::kGlobalFile, RuvaLife::kUserStateFile,
                                             RuvaLife::kTasksFile, RuvaLife::kUserQuestsFile};

// Counts the error lines that name each save file.
class ErrorCounter {
public:
    ErrorCounter() {
        _previous = Log::SetSink([this](Log::Level level, const std::string& text) {
            for (const std::string& file : kSaveFiles) {
                if (level == Log::Level::Error && text.find(file) != std::string::npos) {
                    ++_errors[file];
                }
            }
        });
    }
    ~ErrorCounter() { Log::SetSink(std::move(_previous)); }
    ErrorCounter(const ErrorCounter&) = delete;
    ErrorCounter& operator=(const ErrorCounter&) = delete;

    int Total() const {
        int total = 0;
        for (const auto& [file, errors] : _errors) {
            total += errors;
        }
        return total;
    }
    int Errors(const std::string& file) const {
        auto it = _errors.find(file);
        return it == _errors.end() ? 0 : it->second;
    }

private:
    Log::Sink _previous;
    std::map<std::string, int> _errors;
};

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::map<std::string, Bytes> ReadSaves(const fs::path& folder) {
    std::map<std::string, Bytes> files;
    for (const std::string& file : kSaveFiles) {
        files[file] = ReadFile(folder / file);
    }
    return files;
}

// Progress different from the defaults, as a player makes it.
void MakeProgress(int money) {
    RuvaLife::UserState().TotalMoney = money;
    RuvaLife::UserState().StoryNum = 4;
    RuvaLife::Tasks().GetTaskModel(1, 5)->ChangeQuestDo(3);
    RuvaLife::UserQuests().SetCompletedState(7);
}

// The progress in the files, read back as the next start would.
int MoneyOnDisk() {
    UserStateData user;
    EXPECT_TRUE(FileManager::Load(RuvaLife::kUserStateFile, {&user}));
    return user.TotalMoney;
}

// A failing save is logged, and no file's failure twice.
void ExpectLoggedOnce(const ErrorCounter& counter) {
    EXPECT_GE(counter.Total(), 1);
    for (const std::string& file : kSaveFiles) {
        EXPECT_LE(counter.Errors(file), 1) << file;
    }
}

class FullDataFolderTest : public testing::Test {
protected:
    // Saves while blocked (twice, as the game would go on saving), then checks the harm
    // done and that a save once unblocked writes the progress kept in memory.
    void ExpectHarmlessFailure(const fs::path& folder, const std::function<void()>& unblock,
                               SaveNotices::Trouble told = SaveNotices::Trouble::Failed) {
        const std::map<std::string, Bytes> before = ReadSaves(folder);
        MakeProgress(4242);
        {
            ErrorCounter counter;
            RuvaLife::SaveGame();
            RuvaLife::SaveGame();
            ExpectLoggedOnce(counter);
        }
        // The player is told why, once, and a level start goes on from what was saved.
        EXPECT_EQ(SaveNotices::TakeUntold(), told);
        EXPECT_EQ(SaveNotices::TakeUntold(), std::nullopt);
        RuvaLife::LoadGame();
        EXPECT_EQ(ReadSaves(folder), before) << "a failed save changed a file";
        EXPECT_EQ(RuvaLife::UserState().TotalMoney, 4242);
        EXPECT_TRUE(RuvaLife::UserQuests().IsCompleted(7));

        unblock();
        ErrorCounter counter;
        RuvaLife::SaveGame();
        for (const std::string& file : kSaveFiles) {
            EXPECT_EQ(counter.Errors(file), 0) << file;
        }
        // The global file holds the same either way; the progress files must have changed.
        for (const std::string& file :
             {RuvaLife::kUserStateFile, RuvaLife::kTasksFile, RuvaLife::kUserQuestsFile}) {
            EXPECT_NE(ReadFile(folder / file), before.at(file)) << file;
        }
        EXPECT_EQ(MoneyOnDisk(), 4242);
    }
};

TEST_F(FullDataFolderTest, AFailedRenameOfEachFileStopsOnlyThatSave) {
    TempDataFolder data;
    const fs::path folder = data.PathOf(RuvaLife::kGlobalFile).parent_path();
    MakeProgress(1000);
    RuvaLife::SaveGame();
    ASSERT_EQ(MoneyOnDisk(), 1000);
    // A save writes a temporary file beside the target first, then renames it over.
    bool blocked = true;
    data.folder().SetFaultHook([&](std::string_view step, const fs::path&) {
        return blocked && step == "rename" ? EIO : 0;
    });
    ExpectHarmlessFailure(folder, [&] { blocked = false; });
}

TEST_F(FullDataFolderTest, AFileInPlaceOfTheFolderFailsEverySaveUntilItIsGone) {
    TempDataFolder data;
    const fs::path folder = data.PathOf("blocked");
    std::ofstream(folder) << "not a folder";
    LogCapture log;
    engine::DataFolder blocked(folder);
    EXPECT_TRUE(log.Has(Log::Level::Error, folder.string()));
    FileManager::SetFolder(&blocked);

    // Nothing to read at start: the defaults, and the game goes on. (Loading rewrites the
    // missing global record, which is that file's first failure.)
    ErrorCounter counter;
    RuvaLife::LoadGame();
    EXPECT_EQ(RuvaLife::UserState().TotalMoney, UserStateData().TotalMoney);

    MakeProgress(777);
    RuvaLife::SaveGame();
    RuvaLife::SaveGame();
    ExpectLoggedOnce(counter);
    EXPECT_EQ(RuvaLife::UserState().TotalMoney, 777);

    // The player removes the file; the game, still running, saves its progress.
    fs::remove(folder);
    RuvaLife::SaveGame();
    for (const std::string& file : kSaveFiles) {
        EXPECT_TRUE(fs::is_regular_file(folder / file)) << file;
    }
    EXPECT_EQ(MoneyOnDisk(), 777);
    FileManager::SetFolder(nullptr);
}

// A tiny tmpfs of its own, when this process may mount one (root with the mount right).
class SmallFileSystem {
public:
    explicit SmallFileSystem(fs::path where) : _where(std::move(where)) {
        fs::create_directories(_where);
        _mounted = ::mount("tmpfs", _where.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallFileSystem() {
        if (_mounted) {
            ::umount2(_where.c_str(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return _mounted; }
    bool SetReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount("tmpfs", _where.c_str(), "tmpfs", flags, "size=64k") == 0;
    }
    // Takes every free block; true when the file system is then full.
    bool Fill() {
        std::FILE* filler = std::fopen((_where / "filler").c_str(), "wb");
        if (filler == nullptr) {
            return false;
        }
        const std::vector<char> block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        const bool full = errno == ENOSPC;
        std::fclose(filler);
        return full;
    }
    void Free() { fs::remove(_where / "filler"); }

private:
    fs::path _where;
    bool _mounted = false;
};

class SmallFileSystemTest : public FullDataFolderTest {
protected:
    void SetUp() override {
        FullDataFolderTest::SetUp();
        _scratch = std::make_unique<TempDataFolder>();
        _mount = std::make_unique<SmallFileSystem>(_scratch->PathOf("mnt"));
        if (!_mount->mounted()) {
            GTEST_SKIP() << "cannot mount a tmpfs here";
        }
        _folder = std::make_unique<engine::DataFolder>(_scratch->PathOf("mnt") / "data");
        FileManager::SetFolder(_folder.get());
        MakeProgress(1000);
        RuvaLife::SaveGame();
        ASSERT_EQ(MoneyOnDisk(), 1000);
    }
    void TearDown() override {
        FileManager::SetFolder(nullptr);
        _folder.reset();
        _mount.reset();
        _scratch.reset();
        FullDataFolderTest::TearDown();
    }

    std::unique_ptr<TempDataFolder> _scratch;
    std::unique_ptr<SmallFileSystem> _mount;
    std::unique_ptr<engine::DataFolder> _folder;
};

TEST_F(SmallFileSystemTest, AFullDiskKeepsTheOldFilesAndNoLeftovers) {
    ASSERT_TRUE(_mount->Fill());
    ExpectHarmlessFailure(
        _folder->root(),
        [&] {
            for (const auto& entry : fs::recursive_directory_iterator(_folder->root())) {
                EXPECT_NE(entry.path().extension(), ".tmp")
                    << "a failed save left " << entry.path();
            }
            _mount->Free();
        },
        SaveNotices::Trouble::Full);
}

TEST_F(SmallFileSystemTest, AReadOnlyDiskKeepsTheOldFiles) {
    ASSERT_TRUE(_mount->SetReadOnly(true));
    ExpectHarmlessFailure(
        _folder->root(), [&] { ASSERT_TRUE(_mount->SetReadOnly(false)); },
        SaveNotices::Trouble::ReadOnly);
}

}  // namespace
