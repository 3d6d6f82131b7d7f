// Base of every record object that saves itself: it lists its values in file order, always
// the same types in the same order, and takes them back by position.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/file_system/FileManagerData.h"

class FileManagedClass {
public:
    virtual ~FileManagedClass() = default;

    // The record's values in file order; also the template by which its file is read.
    virtual std::vector<FileManagerData> ConvertToSaveData() const = 0;
    // Takes the values back from such a list, by position.
    virtual void LoadFromSaveData(const std::vector<FileManagerData>& datas) = 0;

    // Writes the record alone into fileName; false when the file could not be written.
    bool Save(const std::string& fileName) const;
    // Reads the record alone from fileName; a missing file gives the record its own values
    // back. A damaged file is logged, gives false and leaves the record as it was.
    bool Load(const std::string& fileName);

protected:
    // Throws std::invalid_argument unless datas holds exactly count values: a list that is not
    // the record's own. The codec reads a file into the record's own list, so no file's bytes
    // can reach this.
    static void RequireCount(const std::vector<FileManagerData>& datas, std::size_t count);
};
