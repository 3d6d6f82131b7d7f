// Damaged save files of every record kind: cut at each length, random bytes, trailing bytes,
// a folder in place of the file. Loading must never crash and must leave what the codec
// promises: zeros past the end of a short file, the defaults when the file is refused.
#include <functional>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "framework/file_system/ByteConverter.h"
#include "framework/file_system/SaveTestSupport.h"
#include "state/RuvaBigQuests.h"
#include "state/RuvaLifeGlobalData.h"
#include "state/TaskData.h"
#include "state/UserStateData.h"

namespace {

using engine::Log;

// Each test walks the table of these rows, so a new save file gets the whole set of checks once it
// has a row in Kinds(). The entries of ignoredValues are positions in the list from
// ConvertToSaveData(), not byte offsets.
struct RecordKind {
    const char* fileName;
    std::size_t size;
    // Values that a load ignores (fillers, reserved values, the filler text).
    std::vector<std::size_t> ignoredValues;
    // Holds a text, whose byte count can make the codec refuse the file.
    bool hasText;
    // A record with stored values away from the defaults.
    std::function<std::unique_ptr<FileManagedClass>()> makeChanged;
    // Gives the starting record for loads, and its value list also supplies the layout for
    // StoredMask and NormaliseFlags.
    std::function<std::unique_ptr<FileManagedClass>()> makeDefault;
    // The record's loaded state in file layout.
    std::function<Bytes(const FileManagedClass&)> loadedBytes;
};

// Builds the file's bytes in memory without touching the disk. Random fillers can differ between
// two calls for the same record, so results are compared through StoredMask rather than whole.
Bytes Encode(const FileManagedClass& record) {
    return FileManager::GetSaveDatas(record.ConvertToSaveData());
}

std::unique_ptr<FileManagedClass> ChangedGlobal() {
    auto global = std::make_unique<RuvaLifeGlobalData>();
    global->IsNewGame = true;
    return global;
}

// Works on a copy, so the record under test stays as the load left it. The reference cast throws
// std::bad_cast if the row is paired with another record type.
Bytes GlobalLoadedBytes(const FileManagedClass& record) {
    // The file's version lands in FileVersionLoaded; write that back for comparison.
    RuvaLifeGlobalData global = dynamic_cast<const RuvaLifeGlobalData&>(record);
    global.FileVersion = global.FileVersionLoaded;
    return Encode(global);
}

std::unique_ptr<FileManagedClass> ChangedUser() {
    auto user = std::make_unique<UserStateData>();
    user->InStory = false;
    user->StoryNum = 6;
    user->HeroHasChanges = true;
    // The default total is 980000, so this stores 980000 - 1234567 = -254567 and covers a negative
    // amount.
    user->MoneySpend(1234567);
    user->EpisodeNum = 5;
    user->HeroDatasChanges.CurrentHeroPlay = HeroTypes::Hero2;
    user->HeroDatasChanges.Hero1Changes = {true, false, {-3.25f, 17.5f}, true, false, true, false};
    user->HeroDatasChanges.Hero2Changes = {true, false, {8.0f, -0.125f}, false, true, false, true};
    user->InventoryAdd(1, HeroTypes::Hero1, 12);
    user->InventoryAdd(1, HeroTypes::Hero1, 40);
    // Hero 2 starts with item 3. Removing it frees the first slot for 77 and marks 3 as used up;
    // item 50 then goes in and out, which leaves a second trash mark and a free slot.
    user->InventoryRemove(1, HeroTypes::Hero2, 3);
    user->InventoryAdd(1, HeroTypes::Hero2, 77);
    user->InventoryAdd(1, HeroTypes::Hero2, 50);
    user->InventoryRemove(1, HeroTypes::Hero2, 50);
    return user;
}

std::unique_ptr<FileManagedClass> ChangedTasks() {
    auto tasks = std::make_unique<TaskData>();
    // Steps through tasks 1, 8, 15 up to 85. The quest numbers run from 1 * 3 - 200 = -197 to 85 *
    // 3 - 200 = 55, so both signs are stored.
    for (int index = 1; index <= TaskData::kWorld1TaskCount; index += 7) {
        TaskModel* task = tasks->GetTaskModel(1, index);
        task->ChangeQuestDo(static_cast<std::int16_t>(index * 3 - 200));
        task->ChangeTaskTypeDo(TaskTypes::Action);
        // Flipping differs from the default whatever the table holds for this task, which a fixed
        // value would not guarantee.
        task->IsActive = !task->IsActive;
        task->IsHightLight = true;
    }
    return tasks;
}

std::unique_ptr<FileManagedClass> ChangedQuests() {
    auto quests = std::make_unique<RuvaBigQuests>();
    // The strides 3 and 5 mix the two calls: quest 0 gets only the first, quest 1 only the second,
    // quest 6 both and quest 2 neither.
    for (std::int16_t q = 0; q < RuvaBigQuests::kQuestCount; q += 3) {
        quests->SetShowState(q, true);
    }
    for (std::int16_t q = 1; q < RuvaBigQuests::kQuestCount; q += 5) {
        quests->SetCompletedState(q);
    }
    return quests;
}

// Gives the default constructors one common signature, so that they fit makeDefault.
template <typename T>
std::unique_ptr<FileManagedClass> Fresh() {
    return std::make_unique<T>();
}

// The sizes and positions follow from the layouts. In "tsk.kfd" value 0 is the leading number and
// each of the 90 tasks adds four values, so the closing filler is value 1 + 90 * 4 = 361, and the
// size is 4 + 90 * 6 + 4 = 548 bytes.
std::vector<RecordKind> Kinds() {
    return {
        {"gld.kfd",
         26,
         {2, 3, 4, 5, 6, 7},
         false,
         ChangedGlobal,
         Fresh<RuvaLifeGlobalData>,
         GlobalLoadedBytes},
        {"sl.kfd", 268, {0, 1, 2, 5, 6, 25, 34}, true, ChangedUser, Fresh<UserStateData>, Encode},
        {"tsk.kfd", 548, {361}, false, ChangedTasks, Fresh<TaskData>, Encode},
        {"beq.kfd", 414, {0, 1, 402}, false, ChangedQuests, Fresh<RuvaBigQuests>, Encode},
    };
}

// Which bytes of the full layout a load takes (false for ignored values).
std::vector<bool> StoredMask(const RecordKind& kind) {
    // A default record is enough here, because the mask needs only the order and width of the
    // values, not their contents.
    const std::vector<FileManagerData> values = kind.makeDefault()->ConvertToSaveData();
    std::vector<bool> mask;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool stored = std::find(kind.ignoredValues.begin(), kind.ignoredValues.end(), i) ==
                            kind.ignoredValues.end();
        // Encoding one value alone tells its width, and the flag is repeated for that many bytes.
        // In "sl.kfd" value 5 is the text, so it adds 4 + 32 = 36 false entries.
        mask.insert(mask.end(), FileManager::GetSaveDatas({values[i]}).size(), stored);
    }
    return mask;
}

// Any non-zero flag byte reads as true and is written back as 01.
void NormaliseFlags(const RecordKind& kind, Bytes& bytes) {
    // The offsets come from a default record, so they fit only kinds whose values keep a fixed
    // width, and bytes must already have the full size. The random test calls this only for kinds
    // without a text.
    std::size_t offset = 0;
    for (const FileManagerData& value : kind.makeDefault()->ConvertToSaveData()) {
        if (value.DataType == FileManagerTypes::Boolean && bytes[offset] != 0) {
            bytes[offset] = 1;
        }
        // Advances for values of every type, not just flags, or later flags would be looked up at
        // the wrong byte.
        offset += FileManager::GetSaveDatas({value}).size();
    }
}

// Empty when the stored bytes agree.
std::string CompareStored(const Bytes& actual, const Bytes& expected,
                          const std::vector<bool>& mask) {
    // Comes first because the loop indexes both arrays by the same position. The mask must have
    // that length too, which EachRecordHasItsFileSize checks.
    if (actual.size() != expected.size()) {
        return "size " + std::to_string(actual.size()) + " vs " + std::to_string(expected.size());
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (mask[i] && actual[i] != expected[i]) {
            return "byte " + std::to_string(i);
        }
    }
    return {};
}

TEST(SaveFileDamageTest, EachRecordHasItsFileSize) {
    TempDataFolder data;
    for (const RecordKind& kind : Kinds()) {
        ASSERT_TRUE(kind.makeChanged()->Save(kind.fileName));
        EXPECT_EQ(data.Read(kind.fileName).size(), kind.size) << kind.fileName;
        EXPECT_EQ(StoredMask(kind).size(), kind.size) << kind.fileName;
    }
}

TEST(SaveFileDamageTest, FileCutAtAnyLengthLoadsWithZerosPastTheCut) {
    TempDataFolder data;
    LogCapture log;
    for (const RecordKind& kind : Kinds()) {
        const std::vector<bool> mask = StoredMask(kind);
        const Bytes full = Encode(*kind.makeChanged());
        ASSERT_EQ(full.size(), kind.size);
        // Length 0 is included, so an empty file also has to load as zeros. A cut may fall inside
        // a value: ChangedUser's money is stored as 99 1D FC FF, and a cut at 60 keeps 99 1D,
        // which is expected to load as 7577.
        for (std::size_t length = 0; length < full.size(); ++length) {
            SCOPED_TRACE(std::string(kind.fileName) + " cut at " + std::to_string(length));
            Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
            data.Write(kind.fileName, cut);
            // Without this a warning from an earlier cut would satisfy the check below.
            log.Clear();

            // Starts from the defaults, many of which are not zero, so a value the load failed to
            // overwrite shows up as a mismatch.
            auto record = kind.makeDefault();
            EXPECT_TRUE(FileManager::Load(kind.fileName, {record.get()}));
            cut.resize(full.size(), 0);
            EXPECT_EQ(CompareStored(kind.loadedBytes(*record), cut, mask), "");
            EXPECT_TRUE(log.Has(Log::Level::Warning, "shorter"));
        }
    }
}

TEST(SaveFileDamageTest, TrailingBytesAreIgnored) {
    TempDataFolder data;
    for (const RecordKind& kind : Kinds()) {
        SCOPED_TRACE(kind.fileName);
        Bytes bytes = Encode(*kind.makeChanged());
        // Copied before the tail is added, as the expected result.
        const Bytes full = bytes;
        bytes.insert(bytes.end(), 10, 0x5A);
        data.Write(kind.fileName, bytes);
        auto record = kind.makeDefault();
        EXPECT_TRUE(FileManager::Load(kind.fileName, {record.get()}));
        EXPECT_EQ(CompareStored(kind.loadedBytes(*record), full, StoredMask(kind)), "");
    }
}

TEST(SaveFileDamageTest, RandomBytesNeverCrashAndARefusedFileLeavesDefaults) {
    TempDataFolder data;
    LogCapture log;
    // The fixed seed makes a failing round repeatable with the same standard library; the
    // distribution below may give other sizes with another one.
    std::mt19937 random(20240611u);
    for (const RecordKind& kind : Kinds()) {
        const std::vector<bool> mask = StoredMask(kind);
        const Bytes defaults = kind.loadedBytes(*kind.makeDefault());
        for (int round = 0; round < 200; ++round) {
            SCOPED_TRACE(std::string(kind.fileName) + " round " + std::to_string(round));
            // Sizes from 0 to twice the record cover both short and overlong files, for example 0
            // to 52 bytes for "gld.kfd".
            Bytes bytes(std::uniform_int_distribution<std::size_t>(0, 2 * kind.size)(random));
            for (auto& byte : bytes) {
                byte = static_cast<std::uint8_t>(random());
            }
            data.Write(kind.fileName, bytes);
            auto record = kind.makeDefault();
            const bool loaded = FileManager::Load(kind.fileName, {record.get()});
            // Only a kind with a text may refuse random bytes. When such a kind does load, its
            // contents go unchecked, since a random byte count moves every value after the text.
            if (!loaded) {
                EXPECT_TRUE(kind.hasText);
                EXPECT_EQ(CompareStored(kind.loadedBytes(*record), defaults, mask), "");
            } else if (!kind.hasText) {
                // Cuts an overlong file or pads a short one with zeros, and has to come before
                // NormaliseFlags, which indexes the full layout. Comparing bytes also copes with
                // random floats that are NaN and so unequal to themselves.
                bytes.resize(kind.size, 0);
                NormaliseFlags(kind, bytes);
                EXPECT_EQ(CompareStored(kind.loadedBytes(*record), bytes, mask), "");
            }
        }
    }
}

TEST(SaveFileDamageTest, BadTextCountInProgressFileKeepsDefaultProgress) {
    TempDataFolder data;
    LogCapture log;
    const Bytes good = Encode(*ChangedUser());
    // As little-endian integers these are 2147483647, -2, 33 and 65538: far too large, negative,
    // odd for a text of two-byte characters, and even but longer than the file.
    const char* counts[] = {"FF FF FF 7F", "FE FF FF FF", "21 00 00 00", "02 00 01 00"};
    for (const char* count : counts) {
        SCOPED_TRACE(count);
        Bytes bytes = good;
        const Bytes countBytes = HexBytes(count);
        // The count starts at byte 17, after three 4-byte fillers, the InStory byte and the 4-byte
        // StoryNum.
        std::copy(countBytes.begin(), countBytes.end(), bytes.begin() + 17);
        data.Write("sl.kfd", bytes);
        log.Clear();

        UserStateData user;
        EXPECT_FALSE(FileManager::Load("sl.kfd", {&user}));
        EXPECT_EQ(Encode(user).size(), 268u);
        // InStory lies before the bad count and is false in the file, so this fails if values read
        // ahead of the refusal stay in the record. The money and item 3 differ from the file as
        // well.
        EXPECT_TRUE(user.InStory);
        EXPECT_EQ(user.TotalMoney, 980000);
        EXPECT_TRUE(user.HasHeroInventory(1, HeroTypes::Hero2, 3));
        EXPECT_TRUE(log.Has(Log::Level::Warning, "sl.kfd"));
    }
}

TEST(SaveFileDamageTest, FolderInPlaceOfTheFileLeavesDefaults) {
    TempDataFolder data;
    LogCapture log;
    for (const RecordKind& kind : Kinds()) {
        SCOPED_TRACE(kind.fileName);
        std::filesystem::create_directory(data.PathOf(kind.fileName));
        auto record = kind.makeDefault();
        EXPECT_FALSE(FileManager::Load(kind.fileName, {record.get()}));
        EXPECT_EQ(CompareStored(kind.loadedBytes(*record), kind.loadedBytes(*kind.makeDefault()),
                                StoredMask(kind)),
                  "");
        // The log is not cleared between kinds, so the file name is what ties the warning to this
        // one.
        EXPECT_TRUE(log.Has(Log::Level::Warning, kind.fileName));
    }
}

}  // namespace
