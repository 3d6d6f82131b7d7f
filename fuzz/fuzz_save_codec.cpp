// Fuzzes the save codec itself: the first bytes choose a value list (the template a record
// would give), the rest is the bytes it reads. Whatever it reads must encode and read back
// to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "framework/file_system/ByteConverter.h"
#include "framework/file_system/FileManager.h"

namespace {

constexpr std::size_t kMaxValues = 32;

std::vector<FileManagerData> Template(const std::uint8_t* data, std::size_t count) {
    std::vector<FileManagerData> datas;
    for (std::size_t i = 0; i < count; ++i) {
        // Codes past the known kinds are part of the test: they must read as nothing.
        datas.emplace_back(static_cast<FileManagerTypes>(data[i] % 7));
    }
    return datas;
}

// What the codec writes for its own bytes must read back whole.
FileManager::Bytes Reencode(std::vector<FileManagerData> datas, const FileManager::Bytes& bytes) {
    SaveReader reader(bytes);
    if (!FileManager::LoadDatas(reader, datas) || reader.ranShort()) {
        fuzz::Fail();
    }
    return FileManager::GetSaveDatas(datas);
}

// UTF-8 in, UTF-16 out and back: a second pass changes nothing.
void CheckTextRoundTrip(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const FileManager::Bytes units = ByteConverter::GetBytes(text);
    const std::string decoded = ByteConverter::GetString(units);
    if (ByteConverter::GetBytes(decoded) != units ||
        ByteConverter::GetString(ByteConverter::GetBytes(decoded)) != decoded) {
        fuzz::Fail();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    CheckTextRoundTrip(data, size);
    if (size == 0) {
        return 0;
    }
    const std::size_t count = std::min<std::size_t>(data[0] % (kMaxValues + 1), size - 1);
    std::vector<FileManagerData> datas = Template(data + 1, count);
    const std::vector<FileManagerData> blank = datas;
    SaveReader reader(std::span<const std::uint8_t>(data + 1 + count, size - 1 - count));
    if (!FileManager::LoadDatas(reader, datas)) {
        if (!reader.damaged()) {
            fuzz::Fail();
        }
        return 0;  // refused bytes; the documented way out
    }
    const FileManager::Bytes first = FileManager::GetSaveDatas(datas);
    if (Reencode(blank, first) != first) {
        fuzz::Fail();
    }
    return 0;
}
