// Reads and writes save files in the persistent data folder. A file is the plain
// concatenation of its values' encodings; the record's own value list is the template for
// reading it back. Saving replaces a file atomically, so a failed save leaves the old one.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "framework/file_system/FileManagedClass.h"
#include "framework/file_system/FileManagerData.h"
#include "framework/file_system/SaveReader.h"

class FileManager {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The longest text the codec reads or writes, in bytes. A longer count in a file marks it
    // as damaged rather than asking for that much memory.
    static constexpr std::int32_t kMaxStringBytes = 64 * 1024;

    // The folder every file name is relative to, kept in the running game's state; set by the
    // game at start-up. Without one, saves and loads log an error and do nothing.
    static void SetFolder(engine::DataFolder* folder);
    static engine::DataFolder* Folder();

    // The encoding of all values in list order. Throws when a value cannot be encoded (a number
    // type holding no number, a text over kMaxStringBytes): faults of the caller, never of a
    // file, since a text read back is never longer than the count it was read with.
    static Bytes GetSaveDatas(const std::vector<FileManagerData>& datas);
    // Fills every entry from the reader by the entries' types; past the end of the bytes a
    // value reads as zero bytes. False on a bad text byte count: the reader is marked damaged
    // and tells why, that entry and those after it are left as they were. Never throws.
    static bool LoadDatas(SaveReader& reader, std::vector<FileManagerData>& datas);

    // The objects' values one after another, as a file holds them.
    static Bytes Encode(const std::vector<FileManagedClass*>& objs);
    // Reads a file's bytes into the objects in order, as Load does (`fileName` names it in
    // the log).
    static bool Decode(const std::string& fileName, const Bytes& bytes,
                       const std::vector<FileManagedClass*>& objs);
    // As Decode, and false too when the bytes are not exactly the objects' layout (a value
    // past the end, or bytes left over): for files from outside, taken only whole.
    static bool DecodeExactly(const std::string& fileName, const Bytes& bytes,
                              const std::vector<FileManagedClass*>& objs);

    // Write the objects' values one after another (or one value list) into one file; false
    // when the file could not be written (logged by the data folder).
    static bool Save(const std::string& fileName, const std::vector<FileManagedClass*>& objs);
    // A braced list of records ({&a, &b}) would otherwise also fit the value-list overloads.
    static bool Save(const std::string& fileName, std::initializer_list<FileManagedClass*> objs) {
        return Save(fileName, std::vector<FileManagedClass*>(objs));
    }
    static bool Save(const std::string& fileName, const std::vector<FileManagerData>& datas);
    // Reads one file into the objects in order; true when the file existed and every object
    // took its values. A damaged file is logged and gives false; objects already read keep
    // what they took, the failing one and those after it are left as they were.
    static bool Load(const std::string& fileName, const std::vector<FileManagedClass*>& objs);
    static bool Load(const std::string& fileName, std::initializer_list<FileManagedClass*> objs) {
        return Load(fileName, std::vector<FileManagedClass*>(objs));
    }
    // The template filled from the file, or unchanged when there is no file; nothing when the
    // file is damaged or cannot be opened (logged as for records).
    static std::optional<std::vector<FileManagerData>> Load(const std::string& fileName,
                                                            std::vector<FileManagerData> datas);
    static void Delete(const std::string& fileName);
    // The strings as UTF-8 lines of a text file.
    static bool SaveText(const std::string& fileName, const std::vector<std::string>& datas);

private:
    static bool DecodeFrom(SaveReader& reader, const std::string& fileName,
                           const std::vector<FileManagedClass*>& objs);
};
