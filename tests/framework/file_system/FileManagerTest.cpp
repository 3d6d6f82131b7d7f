/*
 * Checks how FileManager turns typed values into bytes and back, and what its saves and loads do
 * when the file is missing, short, damaged or cannot be written. A small three-value record serves
 * as the probe: the tests save it or write raw bytes by hand, load, then compare the record, the
 * returned result and the captured log. Two kinds of bad input are kept apart: a file that ends
 * early still loads, with zeros for what is absent, while an impossible text count refuses the
 * load. The fixture's data folder and log are the state the steps of a test share, so the log is
 * cleared before a new check within a loop.
 */
#include "framework/file_system/FileManager.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "framework/file_system/SaveTestSupport.h"

namespace {

using engine::Log;

// A small record: a number, a text and a flag, the shape the codec's rules talk about.
class ProbeRecord : public FileManagedClass {
public:
    ProbeRecord() = default;
    ProbeRecord(int number, std::string text, bool flag)
        : Number(number), Text(std::move(text)), Flag(flag) {}

    // The order and types here are the file layout, and LoadFromSaveData reads the same positions
    // back, so the two must change together. For 13, "abcd" and true the layout takes 4 + (4 + 8)
    // + 1 = 17 bytes.
    std::vector<FileManagerData> ConvertToSaveData() const override {
        return {FileManagerData::OfInt32(Number), FileManagerData::OfString(Text),
                FileManagerData::OfBoolean(Flag)};
    }
    // Both refusals, the deliberate throw and the count check, come before the first assignment,
    // so a failed load cannot leave the record half changed. The tests that expect a refused
    // record to equal its defaults rely on this.
    void LoadFromSaveData(const std::vector<FileManagerData>& datas) override {
        if (ThrowOnLoad) {
            throw std::runtime_error("record refuses");
        }
        RequireCount(datas, 3);
        Number = datas[0].As<std::int32_t>();
        Text = datas[1].As<std::string>();
        Flag = datas[2].As<bool>();
    }
    // ThrowOnLoad stays out of the comparison, so a record told to refuse still equals a default
    // one when its three values are untouched.
    bool operator==(const ProbeRecord& other) const {
        return Number == other.Number && Text == other.Text && Flag == other.Flag;
    }

    // The defaults differ from what zero bytes give (0, empty text, false), so a test can tell a
    // record filled from an empty file from one that was left alone.
    int Number = 7;
    std::string Text = "default";
    bool Flag = true;
    bool ThrowOnLoad = false;
};

// GoogleTest prints records through this operator when an expectation fails.
std::ostream& operator<<(std::ostream& out, const ProbeRecord& r) {
    return out << "{" << r.Number << ", \"" << r.Text << "\", " << r.Flag << "}";
}

// GoogleTest builds a new fixture for every test, so neither files nor log lines carry over from
// one test to the next.
class FileManagerTest : public testing::Test {
protected:
    TempDataFolder data;
    LogCapture log;
};

TEST_F(FileManagerTest, EncodesTextWithItsByteCount) {
    // The count is in bytes, not characters: three letters at two bytes each give 06, low byte
    // first. Empty text is its zero count alone.
    EXPECT_EQ(CompareToHex(FileManager::GetSaveDatas({FileManagerData::OfString("abc")}),
                           "06 00 00 00 61 00 62 00 63 00"),
              "");
    EXPECT_EQ(
        CompareToHex(FileManager::GetSaveDatas({FileManagerData::OfString("")}), "00 00 00 00"),
        "");
    // Values follow each other with no padding or type marks: 0D is 13, 08 counts the bytes of
    // four letters, and the last 01 is the flag.
    const Bytes list =
        FileManager::GetSaveDatas({FileManagerData::OfInt32(13), FileManagerData::OfString("abcd"),
                                   FileManagerData::OfBoolean(true)});
    EXPECT_EQ(CompareToHex(list, "0D 00 00 00 08 00 00 00 61 00 62 00 63 00 64 00 01"), "");
}

TEST_F(FileManagerTest, BytesRoundTripAValueList) {
    const std::vector<FileManagerData> written = {
        FileManagerData::OfInt64(-5), FileManagerData::OfString("пример"),
        FileManagerData::OfSingle(0.25f), FileManagerData::OfInt16(300)};
    const Bytes bytes = FileManager::GetSaveDatas(written);
    SaveReader reader(bytes);
    // The bytes carry no types, so the reader must be given a list of the same types in the same
    // order. 0.25 has an exact binary form, which lets the values be compared for equality.
    std::vector<FileManagerData> read = {
        FileManagerData(FileManagerTypes::Int64), FileManagerData(FileManagerTypes::String),
        FileManagerData(FileManagerTypes::Single), FileManagerData(FileManagerTypes::Int16)};
    EXPECT_TRUE(FileManager::LoadDatas(reader, read));
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(read[i].DataValue, written[i].DataValue) << i;
    }
    EXPECT_FALSE(reader.ranShort());
}

TEST_F(FileManagerTest, ObjectsShareOneFileInOrder) {
    ProbeRecord first(1, "один", false);
    ProbeRecord second(-9, "", true);
    ASSERT_TRUE(FileManager::Save("two.kfd", {&first, &second}));
    // The sum is 17 + 9 = 26 bytes, which leaves no room for a header or a separator: where the
    // second record starts follows only from the length of the first.
    EXPECT_EQ(data.Read("two.kfd").size(), (4u + 4 + 8 + 1) + (4u + 4 + 0 + 1));

    ProbeRecord a;
    ProbeRecord b;
    ASSERT_TRUE(FileManager::Load("two.kfd", {&a, &b}));
    EXPECT_EQ(a, first);
    EXPECT_EQ(b, second);
}

TEST_F(FileManagerTest, MissingFileLeavesObjectsAndCreatesNothing) {
    ProbeRecord record(3, "kept", false);
    EXPECT_FALSE(FileManager::Load("none.kfd", {&record}));
    EXPECT_EQ(record, ProbeRecord(3, "kept", false));
    EXPECT_FALSE(std::filesystem::exists(data.PathOf("none.kfd")));
}

TEST_F(FileManagerTest, EmptyFileReadsAsZerosAndCountsAsLoaded) {
    data.Write("empty.kfd", {});
    ProbeRecord record;
    EXPECT_TRUE(FileManager::Load("empty.kfd", {&record}));
    // Zeros replace the defaults 7, "default" and true; an empty file is not treated like a
    // missing one, which leaves the record as it was.
    EXPECT_EQ(record, ProbeRecord(0, "", false));
    EXPECT_TRUE(log.Has(Log::Level::Warning, "shorter"));
}

TEST_F(FileManagerTest, BytesAfterTheLayoutAreIgnored) {
    ProbeRecord written(13, "abcd", true);
    Bytes bytes = FileManager::GetSaveDatas(written.ConvertToSaveData());
    bytes.insert(bytes.end(), 10, 0xAB);
    data.Write("long.kfd", bytes);
    ProbeRecord record;
    EXPECT_TRUE(FileManager::Load("long.kfd", {&record}));
    EXPECT_EQ(record, written);
    EXPECT_FALSE(log.Has(Log::Level::Warning, "shorter"));
}

TEST_F(FileManagerTest, BadTextByteCountFailsAndLeavesTheRecord) {
    // Low byte first, these are 5 (odd), -2, 2147483647, 65538 and -2147483648. The last is even,
    // so a check for odd counts alone would let it through.
    const char* counts[] = {"05 00 00 00", "FE FF FF FF", "FF FF FF 7F", "02 00 01 00",
                            "00 00 00 80"};
    for (const char* count : counts) {
        SCOPED_TRACE(count);
        log.Clear();
        data.Write("bad.kfd", HexBytes(std::string("0D 00 00 00 ") + count + " 61 00 01"));
        ProbeRecord record;
        EXPECT_FALSE(FileManager::Load("bad.kfd", {&record}));
        EXPECT_EQ(record, ProbeRecord());
        EXPECT_TRUE(log.Has(Log::Level::Warning, "bad.kfd"));
        // The value list form reports the same damage as an empty optional instead of false.
        EXPECT_EQ(FileManager::Load("bad.kfd", record.ConvertToSaveData()), std::nullopt);
    }
}

// A damaged file of one or two probe records, and what reading it gives: read with zeros
// past its end ("shorter" logged) or refused with the defaults kept ("damaged" logged).
struct DamagedFile {
    // Each row gives the file's bytes in hex, how many records to load from it, the expected
    // result of that load and a piece of the warning it must log.
    const char* what;
    const char* hex;
    int records;
    bool read;
    const char* warning;
};

// In the two-record rows the first record is whole in 9 bytes: 13, empty text, true. The trouble
// starts only with the second, either because nothing follows or because its text count is 5.
const DamagedFile kDamagedFiles[] = {
    {"cut inside the number", "0D 00", 1, true, "shorter"},
    {"cut inside the text count", "0D 00 00 00 02 00", 1, true, "shorter"},
    {"cut inside the text", "0D 00 00 00 08 00 00 00 61 00", 1, true, "shorter"},
    {"cut before the second record", "0D 00 00 00 00 00 00 00 01", 2, true, "shorter"},
    {"negative text count", "0D 00 00 00 FE FF FF FF 61 00 01", 1, false,
     "damaged (bad text byte count -2)"},
    {"odd text count", "0D 00 00 00 03 00 00 00 61 00 01", 1, false,
     "damaged (bad text byte count 3)"},
    {"huge text count", "0D 00 00 00 FF FF FF 7F 61 00 01", 1, false,
     "damaged (bad text byte count 2147483647)"},
    {"text count just over the limit", "0D 00 00 00 02 00 01 00 61 00 01", 1, false,
     "damaged (bad text byte count 65538)"},
    {"second record's text count bad", "0D 00 00 00 00 00 00 00 01 02 00 00 00 05 00 00 00", 2,
     false, "damaged (bad text byte count 5)"},
};

TEST_F(FileManagerTest, DamagedFilesAreReadOrRefusedWithAWarningAndNeverThrow) {
    for (const DamagedFile& file : kDamagedFiles) {
        SCOPED_TRACE(file.what);
        data.Write("hurt.kfd", HexBytes(file.hex));
        log.Clear();
        ProbeRecord first;
        ProbeRecord second;
        std::vector<FileManagedClass*> records = {&first};
        if (file.records == 2) {
            records.push_back(&second);
        }
        bool read = false;
        EXPECT_NO_THROW(read = FileManager::Load("hurt.kfd", records));
        EXPECT_EQ(read, file.read);
        EXPECT_TRUE(log.Has(Log::Level::Warning, std::string("save file hurt.kfd")));
        EXPECT_TRUE(log.Has(Log::Level::Warning, file.warning));
        // Damage sits in the last record of its row. In a two-record file the first one has
        // already been loaded by then, so only the second is compared with the defaults.
        if (!file.read) {
            // The record the damage lies in keeps its own values.
            EXPECT_EQ(file.records == 2 ? second : first, ProbeRecord());
            EXPECT_FALSE(log.Has(Log::Level::Warning, "shorter"));
        }

        // The value list and the record's own load give the same answer, and no throw.
        log.Clear();
        std::optional<std::vector<FileManagerData>> values;
        EXPECT_NO_THROW(values = FileManager::Load("hurt.kfd", ProbeRecord().ConvertToSaveData()));
        // This list describes one record only, so it stops before the damage of a two-record file
        // and succeeds even where the load of both was refused.
        EXPECT_EQ(values.has_value(), file.read || file.records == 2);
        ProbeRecord self;
        EXPECT_NO_THROW(EXPECT_EQ(self.Load("hurt.kfd"), values.has_value()));
        if (!values) {
            EXPECT_EQ(self, ProbeRecord());
            EXPECT_TRUE(log.Has(Log::Level::Warning, file.warning));
        }
    }
}

TEST_F(FileManagerTest, RandomBytesAreReadOrRefusedWithAWarningAndNeverThrow) {
    // The fixed seed repeats the same files on each run of a build, so a failing round can be run
    // again.
    std::mt19937 random(77031u);
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE(round);
        // Two records need at least 18 bytes, so lengths from 0 to 40 give empty files, files cut
        // short and files with bytes to spare.
        Bytes bytes(std::uniform_int_distribution<std::size_t>(0, 40)(random));
        for (auto& byte : bytes) {
            byte = static_cast<std::uint8_t>(random());
        }
        data.Write("noise.kfd", bytes);
        log.Clear();
        ProbeRecord first;
        ProbeRecord second;
        bool read = false;
        EXPECT_NO_THROW(read = FileManager::Load("noise.kfd", {&first, &second}));
        if (!read) {
            EXPECT_TRUE(log.Has(Log::Level::Warning, "save file noise.kfd is damaged"));
            // The second record keeps its defaults whichever record was refused. The first is not
            // checked, since it may have been loaded before the failure.
            EXPECT_EQ(second, ProbeRecord());
        }
        EXPECT_NO_THROW(FileManager::Load("noise.kfd", first.ConvertToSaveData()));
    }
}

TEST_F(FileManagerTest, TextCountBeyondTheFileEndPadsWithZeros) {
    data.Write("cut.kfd", HexBytes("0D 00 00 00 08 00 00 00 61 00"));
    ProbeRecord record;
    EXPECT_TRUE(FileManager::Load("cut.kfd", {&record}));
    // The count 8 promises four characters but only "a" is there, so three zero characters follow
    // and the flag reads as false. The explicit length 4 is needed because a plain literal would
    // end at its first zero.
    EXPECT_EQ(record, ProbeRecord(13, std::string("a\0\0\0", 4), false));
}

TEST_F(FileManagerTest, FailingObjectKeepsItsStateAndEarlierOnesKeepTheirs) {
    ProbeRecord first(1, "x", true);
    ProbeRecord second(2, "y", false);
    ASSERT_TRUE(FileManager::Save("pair.kfd", {&first, &second}));

    ProbeRecord a;
    ProbeRecord b;
    b.ThrowOnLoad = true;
    // The exception from the second record comes out as a false result, and the first is not
    // rolled back: after a failed load, earlier objects hold the file's values.
    EXPECT_FALSE(FileManager::Load("pair.kfd", {&a, &b}));
    EXPECT_EQ(a, first);
    EXPECT_EQ(b, ProbeRecord());
}

TEST_F(FileManagerTest, FolderInPlaceOfTheFileIsNotRead) {
    std::filesystem::create_directory(data.PathOf("dir.kfd"));
    ProbeRecord record(5, "five", false);
    EXPECT_FALSE(FileManager::Load("dir.kfd", {&record}));
    EXPECT_EQ(record, ProbeRecord(5, "five", false));
    EXPECT_TRUE(log.Has(Log::Level::Warning, "dir.kfd"));

    EXPECT_FALSE(FileManager::Save("dir.kfd", {&record}));
    // The folder is empty, so a plain std::filesystem::remove would take it away; Delete has to
    // leave it.
    FileManager::Delete("dir.kfd");
    EXPECT_TRUE(std::filesystem::is_directory(data.PathOf("dir.kfd")));
}

TEST_F(FileManagerTest, FailedSaveLeavesTheOldFileWhole) {
    ProbeRecord old(1, "old", true);
    ASSERT_TRUE(FileManager::Save("keep.kfd", {&old}));
    const Bytes before = data.Read("keep.kfd");
    // The disk is full when the new bytes are written.
    data.folder().SetFaultHook(
        [](std::string_view step, const auto&) { return step == "sync" ? ENOSPC : 0; });

    // The hook returns an error for the "sync" step only, and 0 for the others, so the save fails
    // late, and the old file must still match byte for byte.
    ProbeRecord replacement(2, "new text", false);
    EXPECT_FALSE(FileManager::Save("keep.kfd", {&replacement}));
    EXPECT_EQ(data.Read("keep.kfd"), before);
    EXPECT_TRUE(log.Has(Log::Level::Error, "keep.kfd"));
}

TEST_F(FileManagerTest, SaveReplacesALongerFile) {
    data.Write("swap.kfd", Bytes(100, 0xEE));
    ProbeRecord record(4, "", false);
    ASSERT_TRUE(FileManager::Save("swap.kfd", {&record}));
    // The file's bytes are compared because a load ignores whatever follows the layout and would
    // not notice a leftover tail of the old 100 bytes.
    EXPECT_EQ(CompareToHex(data.Read("swap.kfd"), "04 00 00 00 00 00 00 00 00"), "");
}

TEST_F(FileManagerTest, TooLongTextIsRefusedBeforeTheFileIsTouched) {
    // Each "x" takes two bytes, so this text is one character over the limit, and removing one
    // gives the longest text accepted. Unlike a disk error, which returns false, too long a text
    // throws.
    ProbeRecord record(1, std::string(FileManager::kMaxStringBytes / 2 + 1, 'x'), true);
    EXPECT_THROW(FileManager::Save("big.kfd", {&record}), std::length_error);
    EXPECT_FALSE(std::filesystem::exists(data.PathOf("big.kfd")));

    record.Text.pop_back();
    ASSERT_TRUE(FileManager::Save("big.kfd", {&record}));
    ProbeRecord read;
    EXPECT_TRUE(FileManager::Load("big.kfd", {&read}));
    EXPECT_EQ(read, record);
}

TEST_F(FileManagerTest, ValueListLoadFillsTheTemplateOrLeavesItWithoutAFile) {
    const std::vector<FileManagerData> templ = ProbeRecord(8, "t", true).ConvertToSaveData();
    // A missing file gives the template back as a value, not an empty optional, so a caller of
    // this form cannot tell it from a successful load by the result alone.
    const std::vector<FileManagerData> unchanged = FileManager::Load("none.kfd", templ).value();
    EXPECT_EQ(unchanged[0].As<std::int32_t>(), 8);

    ASSERT_TRUE(FileManager::Save("list.kfd", ProbeRecord(21, "list", false).ConvertToSaveData()));
    const std::vector<FileManagerData> read = FileManager::Load("list.kfd", templ).value();
    EXPECT_EQ(read[0].As<std::int32_t>(), 21);
    EXPECT_EQ(read[1].As<std::string>(), "list");
    EXPECT_FALSE(read[2].As<bool>());
}

TEST_F(FileManagerTest, RecordSavesAndLoadsItself) {
    ASSERT_TRUE(ProbeRecord(99, "self", false).Save("self.kfd"));
    ProbeRecord record;
    record.Load("self.kfd");
    EXPECT_EQ(record, ProbeRecord(99, "self", false));

    ProbeRecord missing(1, "mine", true);
    // The return value is not looked at here: a missing file simply leaves the record as it was.
    missing.Load("none.kfd");
    EXPECT_EQ(missing, ProbeRecord(1, "mine", true));
}

TEST_F(FileManagerTest, DeleteRemovesAFileAndIgnoresAMissingOne) {
    ASSERT_TRUE(ProbeRecord().Save("gone.kfd"));
    FileManager::Delete("gone.kfd");
    EXPECT_FALSE(std::filesystem::exists(data.PathOf("gone.kfd")));
    EXPECT_NO_THROW(FileManager::Delete("gone.kfd"));
}

TEST_F(FileManagerTest, SaveTextWritesUtf8Lines) {
    ASSERT_TRUE(FileManager::SaveText("lines.txt", {"one", "два", ""}));
    const Bytes bytes = data.Read("lines.txt");
    // Every line gets a line feed, the empty last one too, hence the two at the end. The text is
    // written as UTF-8, unlike the two-byte characters of the records.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "one\nдва\n\n");
}

// This test stands outside the fixture, which would bring a data folder with it, and so needs a
// log capture of its own.
TEST(FileManagerNoFolderTest, WithoutAFolderNothingIsReadOrWritten) {
    LogCapture log;
    FileManager::SetFolder(nullptr);
    ProbeRecord record(2, "two", true);
    EXPECT_FALSE(FileManager::Save("x.kfd", {&record}));
    EXPECT_FALSE(FileManager::Load("x.kfd", {&record}));
    EXPECT_EQ(record, ProbeRecord(2, "two", true));
    EXPECT_TRUE(log.Has(Log::Level::Error, "no data folder"));
}

}  // namespace
