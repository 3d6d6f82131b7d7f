// Keeps the browser's copy of the data folder current: the folder lives in memory on an
// IndexedDB mount, and after any frame in which a file in it or its subfolders was written (a
// save, its backup, the preferences, analytics) the page writes the changes back to IndexedDB.
#pragma once

#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace engine {

class WebStorage {
public:
    // Watches `folder`. The first look always writes back, since the game may have saved
    // while it started, before anyone watched.
    explicit WebStorage(std::filesystem::path folder);

    // Called after each frame: starts a write-back when a file was added, replaced, grown or
    // removed since the last look. True when it did.
    bool SyncIfChanged();

    // The page found that another tab owns the saves (or wrote a newer set): this tab's
    // writes are never kept.
    static bool HeldElsewhere();

private:
    // A file's identity and size: an atomic save gives the file a new inode, an append a
    // new size, so either shows without reading the contents.
    using Stamp = std::tuple<unsigned long long, unsigned long long, std::time_t>;
    std::map<std::string, Stamp> Look() const;
    // Adds `folder`'s files and those of its subfolders, by their path inside the data folder.
    void LookInto(const std::filesystem::path& folder, std::map<std::string, Stamp>& files) const;

    std::filesystem::path _folder;
    std::map<std::string, Stamp> _seen;
};

}  // namespace engine
