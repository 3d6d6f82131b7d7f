/*
 * A record is saved and loaded by passing its own value list to FileManager; on loading, that list
 * gives the types to read and comes back filled.
 */
#include "framework/file_system/FileManagedClass.h"

#include <optional>
#include <stdexcept>

#include "framework/file_system/FileManager.h"

bool FileManagedClass::Save(const std::string& fileName) const {
    return FileManager::Save(fileName, ConvertToSaveData());
}

bool FileManagedClass::Load(const std::string& fileName) {
    const std::optional<std::vector<FileManagerData>> datas =
        FileManager::Load(fileName, ConvertToSaveData());
    // When reading failed nothing is handed over, so the record keeps its values.
    if (datas) {
        LoadFromSaveData(*datas);
    }
    return datas.has_value();
}

void FileManagedClass::RequireCount(const std::vector<FileManagerData>& datas, std::size_t count) {
    if (datas.size() != count) {
        throw std::invalid_argument("record expects " + std::to_string(count) + " values, got " +
                                    std::to_string(datas.size()));
    }
}
