// The progress a player has earned survives lost, damaged, half-written and unwritable save
// files, a second copy of the game and a trip through an exported file: after each fault the
// progress is there, or the player is told and the file that could not be used is kept.
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/FileExchange.h"
#include "framework/file_system/SaveBundle.h"
#include "framework/file_system/SaveSet.h"
#include "framework/file_system/SaveTestSupport.h"
#include "state/FreshGame.h"
#include "state/RuvaLife.h"
#include "state/SaveNotices.h"
#include "state/SaveTransfer.h"

namespace {

namespace fs = std::filesystem;
using Trouble = SaveNotices::Trouble;

// What a player has earned, one value from each progress record.
struct Progress {
    int money = 0;
    int taskQuest = 0;
    bool questDone = false;
    bool operator==(const Progress&) const = default;

    static Progress Now() {
        return {RuvaLife::UserState().TotalMoney, RuvaLife::Tasks().GetTaskModel(1, 5)->QuestNum,
                RuvaLife::UserQuests().IsCompleted(7)};
    }
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << "{money " << p.money << ", task quest " << p.taskQuest << ", quest 7 "
               << p.questDone << "}";
}

// A milestone: every record changes.
Progress Earn(int step) {
    RuvaLife::UserState().TotalMoney = 1000 * step;
    RuvaLife::Tasks().GetTaskModel(1, 5)->ChangeQuestDo(static_cast<std::int16_t>(step));
    if (step >= 2) {
        RuvaLife::UserQuests().SetCompletedState(7);
    }
    return Progress::Now();
}

// One start of the game on the folder, as the program makes it: a fresh engine and game
// state, the writer lock, then the state's start-up.
class GameRun {
public:
    explicit GameRun(const fs::path& dir, bool lock = true) : _engine({dir, {}, 1}) {
        FileManager::SetFolder(&_engine.dataFolder());
        if (lock) {
            _engine.dataFolder().TakeWriterLock();
        }
        RuvaLife::Init();
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    engine::DataFolder& folder() { return _engine.dataFolder(); }

private:
    gametest::FreshGame _game;
    engine::Engine _engine;
};

class ProgressKeptTest : public testing::Test {
public:
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // A player two milestones into the story.
    void PlayTwoMilestones() {
        GameRun run(dir);
        earlier = Earn(1);
        RuvaLife::SaveGame();
        latest = Earn(2);
        RuvaLife::SaveGame();
    }

    Bytes Read(const std::string& name) const { return folder.Read(name).value_or(Bytes{}); }
    int MoneyOnDisk() const {
        UserStateData user;
        EXPECT_TRUE(FileManager::Decode("sl.kfd", Read("sl.kfd"), {&user}));
        return user.TotalMoney;
    }
    void Write(const std::string& name, const Bytes& bytes) { folder.WriteAtomic(name, bytes); }

    // The progress the next start has, and what it tells the player.
    std::pair<Progress, std::optional<Trouble>> NextStart() {
        GameRun run(dir);
        return {Progress::Now(), SaveNotices::TakeUntold()};
    }

    // A start that then saves: what it saved is what the start after it has.
    void ExpectSavingKeeps(const Progress& expected) {
        {
            GameRun run(dir);
            RuvaLife::SaveUserStateOnly();  // what leaving the menu for the story does
            RuvaLife::SaveGame();
        }
        EXPECT_EQ(NextStart().first, expected);
    }

    const fs::path dir =
        fs::temp_directory_path() / ("ruva-kept-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::DataFolder folder{dir};
    Progress earlier, latest;
};

struct LostFileCase {
    const char* name;
    std::function<void(ProgressKeptTest&)> harm;
    bool keepsLatest;             // else the milestone before it
    std::optional<Trouble> told;  // what the player is told at the start after the harm
};

class LostFileTest : public ProgressKeptTest, public testing::WithParamInterface<LostFileCase> {};

Bytes Flipped(Bytes bytes, std::size_t at) {
    bytes.at(at) ^= 0x5A;
    return bytes;
}

Bytes GlobalOfVersion(int version) {
    RuvaLifeGlobalData global;
    global.FileVersion = version;
    return FileManager::Encode({&global});
}

const LostFileCase kLostFileCases[] = {
    {"GlobalFileLost", [](auto& t) { t.folder.Remove("gld.kfd"); }, true, std::nullopt},
    {"GlobalFileEmpty", [](auto& t) { t.Write("gld.kfd", {}); }, true, std::nullopt},
    {"GlobalFileOlder", [](auto& t) { t.Write("gld.kfd", GlobalOfVersion(12)); }, true,
     std::nullopt},
    {"UserFileLost", [](auto& t) { t.folder.Remove("sl.kfd"); }, false, Trouble::Restored},
    {"TaskFileLost", [](auto& t) { t.folder.Remove("tsk.kfd"); }, false, Trouble::Restored},
    {"QuestFileLost", [](auto& t) { t.folder.Remove("beq.kfd"); }, false, Trouble::Restored},
    // The filler text's byte count: one bad byte there once threw the whole record away.
    {"UserFileTextCountDamaged", [](auto& t) { t.Write("sl.kfd", Flipped(t.Read("sl.kfd"), 17)); },
     false, Trouble::Restored},
    {"TaskFileByteDamaged", [](auto& t) { t.Write("tsk.kfd", Flipped(t.Read("tsk.kfd"), 40)); },
     false, Trouble::Restored},
    {"QuestFileCut",
     [](auto& t) {
         Bytes quests = t.Read("beq.kfd");
         quests.resize(quests.size() / 2);
         t.Write("beq.kfd", quests);
     },
     false, Trouble::Restored},
    // Without its list the current set may be half written: the backup is whole.
    {"SaveListLost", [](auto& t) { t.folder.Remove(SaveSet::kManifest); }, false,
     Trouble::Restored},
    {"SaveListDamaged",
     [](auto& t) {
         t.Write(SaveSet::kManifest, {'x', 'y'});
     },
     false, Trouble::Restored},
    // Files of a build before sets, with no list at all, are taken as they are.
    {"NoListsAtAll",
     [](auto& t) {
         t.folder.Remove(SaveSet::kManifest);
         fs::remove_all(t.dir / "backup");
     },
     true, std::nullopt},
    {"BackupLost", [](auto& t) { fs::remove_all(t.dir / "backup"); }, true, std::nullopt},
};

TEST_P(LostFileTest, TheStartAfterItHasTheProgressOrTellsThePlayer) {
    PlayTwoMilestones();
    GetParam().harm(*this);
    const auto [progress, told] = NextStart();
    const Progress expected = GetParam().keepsLatest ? latest : earlier;
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(told, GetParam().told);
    ExpectSavingKeeps(expected);
}

INSTANTIATE_TEST_SUITE_P(Saves, LostFileTest, testing::ValuesIn(kLostFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressKeptTest, AFileDamagedInBothSetsIsKeptAsideAndThePlayerTold) {
    PlayTwoMilestones();
    const Bytes damaged = Flipped(Read("sl.kfd"), 17);
    Write("sl.kfd", damaged);
    Write("backup/sl.kfd", Flipped(Read("backup/sl.kfd"), 17));
    const auto [progress, told] = NextStart();
    // The task and quest records are the latest; the player hears that a file was lost.
    EXPECT_EQ(progress.taskQuest, latest.taskQuest);
    EXPECT_EQ(told, Trouble::Damaged);
    EXPECT_EQ(Read("damaged/sl.kfd"), damaged);
}

TEST_F(ProgressKeptTest, ANewerVersionsSavesAreNeverWrittenAndTheRunKeepsItsProgress) {
    PlayTwoMilestones();
    Write("gld.kfd", GlobalOfVersion(14));
    const Bytes before = Read("sl.kfd");
    GameRun run(dir);
    EXPECT_EQ(Progress::Now(), latest);
    EXPECT_EQ(SaveNotices::TakeUntold(), Trouble::Newer);
    const Progress played = Earn(3);
    RuvaLife::SaveGame();
    RuvaLife::LoadGame();  // the next level start
    EXPECT_EQ(Progress::Now(), played);
    EXPECT_EQ(Read("sl.kfd"), before);
    EXPECT_EQ(Read("gld.kfd"), GlobalOfVersion(14));
}

struct WriteFaultCase {
    const char* name;
    int error;
    Trouble told;
};

class WriteFaultTest : public ProgressKeptTest,
                       public testing::WithParamInterface<WriteFaultCase> {};

TEST_P(WriteFaultTest, ProgressIsKeptAcrossLevelStartsToldOnceAndSavedOnceItCanBe) {
    PlayTwoMilestones();
    GameRun run(dir);
    bool blocked = true;
    run.folder().SetFaultHook([&](std::string_view step, const fs::path&) {
        return blocked && step == "write" ? GetParam().error : 0;
    });
    const Progress played = Earn(3);
    for (int levelStart = 0; levelStart < 3; ++levelStart) {
        RuvaLife::SaveGame();
        RuvaLife::LoadGame();
        EXPECT_EQ(Progress::Now(), played) << levelStart;
    }
    EXPECT_EQ(SaveNotices::TakeUntold(), GetParam().told);
    EXPECT_EQ(SaveNotices::TakeUntold(), std::nullopt) << "told more than once";
    EXPECT_EQ(MoneyOnDisk(), latest.money) << "the disk keeps the last whole save";
    blocked = false;
    RuvaLife::LoadGame();  // the next level start writes what was held
    EXPECT_EQ(MoneyOnDisk(), played.money);
}

INSTANTIATE_TEST_SUITE_P(Saves, WriteFaultTest,
                         testing::Values(WriteFaultCase{"DiskFull", ENOSPC, Trouble::Full},
                                         WriteFaultCase{"ReadOnly", EROFS, Trouble::ReadOnly},
                                         WriteFaultCase{"InputOutput", EIO, Trouble::Failed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressKeptTest, ASecondCopyOfTheGamePlaysWithoutSavingAndSaysSo) {
    PlayTwoMilestones();
    engine::DataFolder firstCopy(dir);
    ASSERT_TRUE(firstCopy.TakeWriterLock());
    const Bytes before = Read("sl.kfd");
    {
        GameRun second(dir);
        EXPECT_EQ(Progress::Now(), latest);
        EXPECT_EQ(SaveNotices::TakeUntold(), Trouble::Elsewhere);
        Earn(3);
        RuvaLife::SaveGame();
        EXPECT_EQ(Read("sl.kfd"), before);
    }
    EXPECT_EQ(NextStart().first, latest);
}

// Where no lock can be had, a run that finds a newer generation written by another stops
// saving rather than putting its older progress over it.
TEST_F(ProgressKeptTest, AStaleCopyNeverWritesOverANewerSave) {
    PlayTwoMilestones();
    GameRun stale(dir, false);
    {
        engine::DataFolder other(dir);
        SaveSet newer = SaveSet({"gld.kfd", "sl.kfd", "tsk.kfd", "beq.kfd"}, "gld.kfd");
        newer.Open(other);
        UserStateData user = UserStateData::DefaultUser();
        user.TotalMoney = 99000;
        ASSERT_TRUE(newer.Commit(other, {{"sl.kfd", FileManager::Encode({&user})}}));
    }
    Earn(3);
    RuvaLife::SaveGame();
    EXPECT_EQ(SaveNotices::TakeUntold(), Trouble::Elsewhere);
    EXPECT_EQ(MoneyOnDisk(), 99000);
}

// A crash at any step of a save: every write, flush and rename in turn is the last that
// happens. The next start has one whole save, the old or the new, never a mix.
TEST_F(ProgressKeptTest, AKillAtEveryStepOfASaveLeavesOneWholeSave) {
    int steps = 0;
    {
        PlayTwoMilestones();
        GameRun run(dir);
        run.folder().SetFaultHook([&](std::string_view, const fs::path&) { return ++steps, 0; });
        Earn(3);
        RuvaLife::SaveGame();
    }
    ASSERT_GT(steps, 8);
    for (int last = 0; last < steps; ++last) {
        SCOPED_TRACE("killed at step " + std::to_string(last));
        fs::remove_all(dir);
        PlayTwoMilestones();
        Progress next;
        {
            GameRun run(dir);
            int step = 0;
            run.folder().SetFaultHook(
                [&](std::string_view, const fs::path&) { return step++ >= last ? EIO : 0; });
            next = Earn(3);
            RuvaLife::SaveGame();
        }
        const Progress after = NextStart().first;
        EXPECT_TRUE(after == latest || after == next) << after;
    }
}

TEST_F(ProgressKeptTest, AnExportedSaveImportedLaterBringsTheProgressBackAndKeepsTheOther) {
    PlayTwoMilestones();
    GameRun run(dir);
    engine::FileExchange::SetFolder(dir / "exchange");
    fs::create_directories(dir / "exchange");
    std::string where;
    ASSERT_EQ(SaveTransfer::Export(where), SaveTransfer::Outcome::Exported);
    EXPECT_EQ(fs::path(where), dir / "exchange" / SaveBundle::kFileName);

    RuvaLife::ResetGame();  // a new game on this device
    const Bytes replaced = Read("sl.kfd");
    SaveTransfer::AskForFile();
    const std::optional<Bytes> given = engine::FileExchange::TakeDelivered();
    ASSERT_TRUE(given);
    EXPECT_EQ(SaveTransfer::Import(*given), SaveTransfer::Outcome::Imported);
    EXPECT_EQ(Progress::Now(), latest);
    EXPECT_EQ(Read("backup/sl.kfd"), replaced);
    EXPECT_EQ(NextStart().first, latest);
}

TEST_F(ProgressKeptTest, AnImportThatIsNotAWholeSaveIsRefusedAndChangesNothing) {
    PlayTwoMilestones();
    GameRun run(dir);
    const Bytes bundle = SaveBundle::Pack(RuvaLife::SavedSet());
    Bytes cut = bundle;
    cut.resize(cut.size() - 20);
    // A bundle whole in itself whose progress file is not one.
    SaveSet::Files garbled = RuvaLife::SavedSet();
    garbled["sl.kfd"] = Flipped(garbled["sl.kfd"], 17);
    SaveSet::Files stranger = {{"../gld.kfd", garbled["gld.kfd"]}};
    SaveSet::Files newer = RuvaLife::SavedSet();
    newer["gld.kfd"] = GlobalOfVersion(14);
    const std::pair<Bytes, SaveTransfer::Outcome> cases[] = {
        {Flipped(bundle, bundle.size() / 2), SaveTransfer::Outcome::NotASave},
        {cut, SaveTransfer::Outcome::NotASave},
        {Bytes{'R', 'U', 'V', 'A'}, SaveTransfer::Outcome::NotASave},
        {SaveBundle::Pack(garbled), SaveTransfer::Outcome::NotASave},
        {SaveBundle::Pack(stranger), SaveTransfer::Outcome::NotASave},
        {SaveBundle::Pack(newer), SaveTransfer::Outcome::Newer},
        {Bytes{}, SaveTransfer::Outcome::NothingGiven},
    };
    const Bytes before = Read("sl.kfd");
    for (const auto& [bytes, outcome] : cases) {
        EXPECT_EQ(SaveTransfer::Import(bytes), outcome);
        EXPECT_EQ(Progress::Now(), latest);
        EXPECT_EQ(Read("sl.kfd"), before);
    }
}

}  // namespace
