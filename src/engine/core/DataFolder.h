// The persistent data folder: where the save files, analytics and (by default) nothing else
// live. Writes replace files atomically so an interrupted save leaves the old file whole, and
// one run at a time holds the folder as its writer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFolder {
public:
    // Why the last write failed, as a player would be told it.
    enum class Failure { None, Full, ReadOnly, Other };
    // A test seam: asked before each step of a write ("write", "sync", "rename", "syncdir")
    // with the file it touches; a non-zero errno makes that step fail with it.
    using FaultHook = std::function<int(std::string_view step, const std::filesystem::path&)>;

    explicit DataFolder(std::filesystem::path root);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& root() const { return _root; }
    std::filesystem::path PathOf(const std::string& fileName) const { return _root / fileName; }

    bool Exists(const std::string& fileName) const;
    // The whole file, or nothing when it is missing or unreadable (a folder, no permission).
    std::optional<std::vector<std::uint8_t>> Read(const std::string& fileName) const;
    // Writes a temporary file of a name no other run uses beside the target, flushes it and
    // renames it over the target. A failure is logged once per file until the next success;
    // the old file stays whole. The name may lead into a subfolder, which is made.
    bool WriteAtomic(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
    bool Remove(const std::string& fileName);
    // Flushes the folder's own entries (the renames) to the disk.
    bool SyncFolder(const std::string& subFolder = {});
    Failure lastFailure() const { return _lastFailure; }

    // Takes the folder as this run's to write; false when another run of the game holds it
    // (or the page says another tab does). Kept until the folder is gone.
    bool TakeWriterLock();
    // The page learnt that another tab owns the saves: this run must not write them.
    void MarkHeldElsewhere() { _heldElsewhere = true; }
    bool HeldElsewhere() const { return _heldElsewhere; }

    void SetFaultHook(FaultHook hook) { _fault = std::move(hook); }

    // The default folder: $XDG_DATA_HOME/ruvalife, else ~/.local/share/ruvalife.
    static std::filesystem::path DefaultRoot();

private:
    int Fault(std::string_view step, const std::filesystem::path& file) const;
    bool Fail(const std::string& fileName, const std::string& what, int error);
    std::filesystem::path TempFor(const std::filesystem::path& target);

    std::filesystem::path _root;
    std::set<std::string> _failedFiles;
    Failure _lastFailure = Failure::None;
    FaultHook _fault;
    int _lockFd = -1;
    bool _heldElsewhere = false;
    std::string _tempTag;
    unsigned _temps = 0;
};

}  // namespace engine
