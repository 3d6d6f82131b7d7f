/*
 * Turns lists of typed values into one unbroken run of bytes and back. Saving encodes the lists in
 * order and hands the joined bytes to the data folder in a single write. Loading asks each record
 * for its list, fills it from one shared SaveReader and gives it back, so records must be passed
 * in the order they were saved: apart from the count before a text, the bytes hold no types and no
 * borders. The folder comes from the running game's state, so SetFolder must come before file
 * access.
 */
#include "framework/file_system/FileManager.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/FrameworkState.h"
#include "framework/file_system/ByteConverter.h"

namespace {

// Gives the pointer by reference, so SetFolder assigns to the very slot that FolderFor and Folder
// read.
engine::DataFolder*& CurrentFolder() {
    return FrameworkState::Current().files.folder;
}

engine::DataFolder* FolderFor(const std::string& fileName) {
    engine::DataFolder* folder = CurrentFolder();
    if (folder == nullptr) {
        engine::Log::Error("save file " + fileName + ": no data folder set");
    }
    return folder;
}

// The byte count before a text, or nothing (the reader marked damaged) when no text of the
// layout can have it. Take gives all 4 bytes, zeros past the end.
std::optional<std::int32_t> ReadTextByteCount(SaveReader& reader) {
    const std::int32_t count = ByteConverter::GetInt32(reader.Take(4)).value_or(0);
    // The count is in bytes, and an odd one is refused. 0 is an empty text, 65536 is the largest
    // count taken, and 7 or 65538 marks the file damaged. A count past the end of the file reads
    // as 0, so a missing text becomes an empty one.
    if (count < 0 || count % 2 != 0 || count > FileManager::kMaxStringBytes) {
        reader.MarkDamaged("bad text byte count " + std::to_string(count));
        return std::nullopt;
    }
    return count;
}

// Logs why there is nothing to read: a missing file is normal, anything else in its place
// is not.
void ReportMissing(const engine::DataFolder& folder, const std::string& fileName) {
    std::error_code ec;
    // The error_code form does not throw; if the check itself fails it gives false, and the file
    // is logged as missing.
    if (std::filesystem::exists(folder.PathOf(fileName), ec)) {
        engine::Log::Warning("save file " + fileName + " is not a regular file; not read");
    } else {
        engine::Log::Info("no save file " + fileName);
    }
}

void ReportDamaged(const std::string& fileName, const std::string& why) {
    engine::Log::Warning("save file " + fileName + " is damaged (" + why + "); not read");
}

// Running short is only logged, never a failure, which is what lets shorter files load.
void ReportShort(const SaveReader& reader, const std::string& fileName) {
    if (reader.ranShort()) {
        engine::Log::Warning("save file " + fileName +
                             " is shorter than its layout; missing values read as zero");
    }
}

// Hands a record the values read for it. The values are the record's own list, filled, so a
// record refuses them only through a fault of its own; on the desktop that is logged like a
// damaged file rather than ending the game.
bool TakeValues(FileManagedClass& record, const std::vector<FileManagerData>& datas,
                const std::string& fileName) {
    try {
        record.LoadFromSaveData(datas);
        return true;
    } catch (const std::exception& error) {
        ReportDamaged(fileName, error.what());
        return false;
    }
}

}  // namespace

void FileManager::SetFolder(engine::DataFolder* folder) {
    CurrentFolder() = folder;
}

engine::DataFolder* FileManager::Folder() {
    return CurrentFolder();
}

FileManager::Bytes FileManager::GetSaveDatas(const std::vector<FileManagerData>& datas) {
    Bytes buffer;
    for (const FileManagerData& entry : datas) {
        // The value is encoded before its count is written, because the count is the size of the
        // encoded bytes, not the number of characters. A text that encodes to 6 bytes adds 10 to
        // the buffer: 4 for the count, then the 6.
        const Bytes bytes = ByteConverter::GetBytes(entry);
        if (entry.DataType == FileManagerTypes::String) {
            // Checked before the cast to 32 bits, so the count cannot wrap, and so no text is
            // written that ReadTextByteCount would refuse.
            if (bytes.size() > static_cast<std::size_t>(kMaxStringBytes)) {
                throw std::length_error("save text of " + std::to_string(bytes.size()) +
                                        " bytes is too long");
            }
            const Bytes count = ByteConverter::GetBytes(static_cast<std::int32_t>(bytes.size()));
            buffer.insert(buffer.end(), count.begin(), count.end());
        }
        buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    }
    return buffer;
}

bool FileManager::LoadDatas(SaveReader& reader, std::vector<FileManagerData>& datas) {
    for (FileManagerData& entry : datas) {
        std::optional<std::int32_t> size = ByteConverter::GetSize(entry);
        if (entry.DataType == FileManagerTypes::String) {
            // A text has no size of its own type; its size comes from the file and replaces the
            // one asked for above.
            size = ReadTextByteCount(reader);
        }
        if (!size) {
            return false;  // the reader says why
        }
        // Take gives every byte asked for, so only a type whose size and reader disagree fails.
        if (!ByteConverter::GetData(entry, reader.Take(*size))) {
            reader.MarkDamaged("a value shorter than its type");
            return false;
        }
    }
    return true;
}

// Every pointer is followed without a check, so the list must hold no null.
FileManager::Bytes FileManager::Encode(const std::vector<FileManagedClass*>& objs) {
    Bytes buffer;
    for (const FileManagedClass* obj : objs) {
        const Bytes bytes = GetSaveDatas(obj->ConvertToSaveData());
        buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    }
    return buffer;
}

bool FileManager::Save(const std::string& fileName, const std::vector<FileManagedClass*>& objs) {
    // Encoding comes first: if a value cannot be encoded, the exception leaves before the folder
    // is touched and the old file stays.
    const Bytes buffer = Encode(objs);
    engine::DataFolder* folder = FolderFor(fileName);
    return folder != nullptr && folder->WriteAtomic(fileName, buffer);
}

bool FileManager::Save(const std::string& fileName, const std::vector<FileManagerData>& datas) {
    const Bytes buffer = GetSaveDatas(datas);
    engine::DataFolder* folder = FolderFor(fileName);
    return folder != nullptr && folder->WriteAtomic(fileName, buffer);
}

bool FileManager::Load(const std::string& fileName, const std::vector<FileManagedClass*>& objs) {
    engine::DataFolder* folder = FolderFor(fileName);
    if (folder == nullptr) {
        return false;
    }
    // Asking first keeps a file that was never written (logged as information) apart from one that
    // is there but cannot be read (a warning).
    if (!folder->Exists(fileName)) {
        ReportMissing(*folder, fileName);
        return false;
    }
    const std::optional<Bytes> bytes = folder->Read(fileName);
    if (!bytes) {
        ReportDamaged(fileName, "cannot open");
        return false;
    }
    return Decode(fileName, *bytes, objs);
}

bool FileManager::Decode(const std::string& fileName, const Bytes& bytes,
                         const std::vector<FileManagedClass*>& objs) {
    SaveReader reader(bytes);
    return DecodeFrom(reader, fileName, objs);
}

bool FileManager::DecodeExactly(const std::string& fileName, const Bytes& bytes,
                                const std::vector<FileManagedClass*>& objs) {
    SaveReader reader(bytes);
    // DecodeFrom must run first, since it is what moves the reader the other two checks ask about.
    // For a layout of 8 bytes, 7 bytes run short and 9 leave one over. Both give false only after
    // the objects have taken their values, so false does not mean that the objects are unchanged.
    return DecodeFrom(reader, fileName, objs) && !reader.ranShort() && !reader.hasLeftover();
}

bool FileManager::DecodeFrom(SaveReader& reader, const std::string& fileName,
                             const std::vector<FileManagedClass*>& objs) {
    for (FileManagedClass* obj : objs) {
        // This list is a working copy: its types steer the reading and its values are overwritten.
        // A list filled only halfway is dropped here and never reaches the object.
        std::vector<FileManagerData> datas = obj->ConvertToSaveData();
        if (!LoadDatas(reader, datas)) {
            ReportDamaged(fileName, reader.damage());
            return false;
        }
        if (!TakeValues(*obj, datas, fileName)) {
            return false;
        }
    }
    // Reported after the last object, so a short file gives one warning, not one for each record.
    ReportShort(reader, fileName);
    return true;
}

std::optional<std::vector<FileManagerData>> FileManager::Load(const std::string& fileName,
                                                              std::vector<FileManagerData> datas) {
    engine::DataFolder* folder = FolderFor(fileName);
    // With no folder or no file the caller gets its own template back, so a result alone does not
    // prove that a file was read.
    if (folder == nullptr || !folder->Exists(fileName)) {
        return datas;
    }
    const std::optional<Bytes> bytes = folder->Read(fileName);
    if (!bytes) {
        ReportDamaged(fileName, "cannot open");
        return std::nullopt;
    }
    SaveReader reader(*bytes);
    if (!LoadDatas(reader, datas)) {
        ReportDamaged(fileName, reader.damage());
        return std::nullopt;
    }
    ReportShort(reader, fileName);
    return datas;
}

void FileManager::Delete(const std::string& fileName) {
    engine::DataFolder* folder = FolderFor(fileName);
    if (folder != nullptr && folder->Exists(fileName)) {
        folder->Remove(fileName);
    }
}

bool FileManager::SaveText(const std::string& fileName, const std::vector<std::string>& datas) {
    Bytes buffer;
    for (const std::string& line : datas) {
        // Each string is followed by a line break, the last one too, so "a" and "b" give 4 bytes.
        // No counts are written, so Load cannot read such a file back, and a string that holds a
        // line break becomes two lines.
        buffer.insert(buffer.end(), line.begin(), line.end());
        buffer.push_back('\n');
    }
    engine::DataFolder* folder = FolderFor(fileName);
    return folder != nullptr && folder->WriteAtomic(fileName, buffer);
}
