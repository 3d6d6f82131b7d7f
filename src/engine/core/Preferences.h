// The integer key-value store behind the game's settings, kept as "key=value" lines in a
// small text file and rewritten atomically on every change. Lines that do not parse are
// skipped (and logged); the good keys around them survive.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/DataFolder.h"

namespace engine {

class Preferences {
public:
    // An empty path keeps the values in memory only.
    explicit Preferences(std::filesystem::path file = {});

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const { return _values.count(key) > 0; }
    void DeleteKey(const std::string& key);
    const std::map<std::string, int>& values() const { return _values; }
    const std::filesystem::path& file() const { return _file; }

    // Parses the text of a preference file; bad lines are reported through `skipped`.
    static std::map<std::string, int> Parse(const std::string& text, int* skipped = nullptr);

private:
    void Load();
    void Save();

    std::filesystem::path _file;
    std::unique_ptr<DataFolder> _folder;  // writes the file atomically, logs failures once
    std::map<std::string, int> _values;
};

// The game's view of the current engine state's preference store.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Preferences are written on every change; kept for callers that ask for a save.
    static void Save() {}
    // Points the facade at a store (the Engine does this); null gives a memory-only store.
    static void Use(Preferences* store);

private:
    static Preferences& Store();
};

}  // namespace engine
