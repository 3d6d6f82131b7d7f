// The persistent data folder: where the save files, analytics and (by default) nothing else
// live. Writes replace files atomically so an interrupted save leaves the old file whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return _root; }
    std::filesystem::path PathOf(const std::string& fileName) const { return _root / fileName; }

    bool Exists(const std::string& fileName) const;
    // The whole file, or nothing when it is missing or unreadable (a folder, no permission).
    std::optional<std::vector<std::uint8_t>> Read(const std::string& fileName) const;
    // Writes a temporary file beside the target, flushes it and renames it over the target.
    // A failure is logged once per file until the next success; the old file stays whole.
    bool WriteAtomic(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
    bool Remove(const std::string& fileName);

    // The default folder: $XDG_DATA_HOME/ruvalife, else ~/.local/share/ruvalife.
    static std::filesystem::path DefaultRoot();

private:
    void ReportFailure(const std::string& fileName, const std::string& what);

    std::filesystem::path _root;
    std::set<std::string> _failedFiles;
};

}  // namespace engine
