// Single flipped bytes in good save files, at every position of every record. Each damaged
// file must load as the codec reads it: the record then holds exactly the file's values, or,
// when a text's byte count was hit, it is refused with a warning and the record keeps its own.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/file_system/SaveTestSupport.h"
#include "state/RuvaBigQuests.h"
#include "state/RuvaLifeGlobalData.h"
#include "state/TaskData.h"
#include "state/UserStateData.h"

namespace {

using engine::Log;

struct Record {
    const char* fileName;
    // Values a load does not take (fillers, reserved values, the version it only reports).
    std::vector<std::size_t> ignoredValues;
    std::function<std::unique_ptr<FileManagedClass>()> make;
};

template <typename T>
std::unique_ptr<FileManagedClass> Make() {
    return std::make_unique<T>();
}

std::vector<Record> Records() {
    return {{"gld.kfd", {0, 2, 3, 4, 5, 6, 7}, Make<RuvaLifeGlobalData>},
            {"sl.kfd", {0, 1, 2, 5, 6, 25, 34}, Make<UserStateData>},
            {"tsk.kfd", {361}, Make<TaskData>},
            {"beq.kfd", {0, 1, 402}, Make<RuvaBigQuests>}};
}

// The encoding of each value on its own, so that any two values compare bit for bit.
std::vector<Bytes> EachValue(const std::vector<FileManagerData>& values) {
    std::vector<Bytes> encoded;
    for (const FileManagerData& value : values) {
        encoded.push_back(FileManager::GetSaveDatas({value}));
    }
    return encoded;
}

bool Ignored(const Record& record, std::size_t index) {
    return std::find(record.ignoredValues.begin(), record.ignoredValues.end(), index) !=
           record.ignoredValues.end();
}

// Empty when the record holds what the file holds, else the first value that differs.
std::string CompareToFile(const Record& record, const FileManagedClass& loaded) {
    const std::vector<Bytes> file =
        EachValue(FileManager::Load(record.fileName, record.make()->ConvertToSaveData()).value());
    const std::vector<Bytes> held = EachValue(loaded.ConvertToSaveData());
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (!Ignored(record, i) && file[i] != held[i]) {
            return "value " + std::to_string(i);
        }
    }
    return {};
}

TEST(SaveFileFlipTest, EveryFlippedByteLoadsAsTheFileSaysOrIsRefusedWithAWarning) {
    TempDataFolder data;
    LogCapture log;
    for (const Record& record : Records()) {
        ASSERT_TRUE(record.make()->Save(record.fileName));
        const Bytes good = data.Read(record.fileName);
        const std::vector<Bytes> defaults = EachValue(record.make()->ConvertToSaveData());
        for (std::size_t at = 0; at < good.size(); ++at) {
            for (std::uint8_t mask : {0x80, 0xFF}) {
                SCOPED_TRACE(std::string(record.fileName) + " byte " + std::to_string(at) + " ^ " +
                             std::to_string(mask));
                Bytes bytes = good;
                bytes[at] ^= mask;
                data.Write(record.fileName, bytes);
                log.Clear();

                auto loaded = record.make();
                if (FileManager::Load(record.fileName, {loaded.get()})) {
                    EXPECT_EQ(CompareToFile(record, *loaded), "");
                } else {
                    // Only a text's byte count can make a file unreadable.
                    EXPECT_STREQ(record.fileName, "sl.kfd");
                    EXPECT_TRUE(log.Has(Log::Level::Warning, record.fileName));
                    const std::vector<Bytes> held = EachValue(loaded->ConvertToSaveData());
                    for (std::size_t i = 0; i < held.size(); ++i) {
                        EXPECT_TRUE(Ignored(record, i) || held[i] == defaults[i]) << i;
                    }
                }
            }
        }
    }
}

}  // namespace
