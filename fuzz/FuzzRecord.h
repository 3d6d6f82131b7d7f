// The fuzz body shared by the save records: the input is the file as found at start-up, read
// through the same path the game uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "framework/file_system/FileManager.h"

namespace fuzz {

// A record that loaded must save to its exact layout size and load back from that.
template <typename Record>
void LoadRecord(const std::string& fileName, std::size_t layoutSize, const std::uint8_t* data,
                std::size_t size) {
    QuietLog();
    engine::DataFolder& folder = ScratchFolder();
    FileManager::SetFolder(&folder);
    {
        std::ofstream out(folder.PathOf(fileName), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Record record;
    if (!FileManager::Load(fileName, {&record})) {
        return;
    }
    if (FileManager::GetSaveDatas(record.ConvertToSaveData()).size() != layoutSize) {
        Fail();
    }
    if (!record.Save(fileName) || !FileManager::Load(fileName, {&record})) {
        Fail();
    }
}

}  // namespace fuzz
