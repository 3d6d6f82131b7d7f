/*
 * Keeps the explored street keys as a set in the current GameState and mirrors it to a text file.
 * The first Explored or Reveal loads the file, Reveal only marks the set as unwritten, and Flush
 * does the writing. Write and Read convert between set and text without touching the disk.
 */
#include "state/TownMapRecord.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "framework/file_system/FileManager.h"
#include "state/GameState.h"
#include "state/RuvaLife.h"

namespace {

// The first line names the file's kind and layout, so another file put in its place is not read.
const std::string kHeader = "ruvalife-townmap 1";

// A key is two points "x,z:x,z" of plain numbers.
bool LooksLikeKey(const std::string& line) {
    const bool plain = std::all_of(line.begin(), line.end(), [](unsigned char c) {
        return std::isdigit(c) || c == '-' || c == '.' || c == ',' || c == ':' || c == 'e';
    });
    // "12,-3.5:14,2" passes with its one colon and two commas; only the characters and these
    // counts are checked, not the numbers.
    return plain && !line.empty() && std::count(line.begin(), line.end(), ':') == 1 &&
           std::count(line.begin(), line.end(), ',') == 2;
}

}  // namespace

std::string TownMapRecord::Write(const std::set<std::string>& keys) {
    std::string text = kHeader + "\n";
    for (const std::string& key : keys) {
        text += key + "\n";
    }
    return text;
}

std::optional<std::set<std::string>> TownMapRecord::Read(const std::string& text) {
    // The line break belongs to the match, so a first line ending in "townmap 12" is refused. A
    // bare header without a break is accepted as an empty map.
    if (text.rfind(kHeader + "\n", 0) != 0 && text != kHeader) {
        return std::nullopt;
    }
    std::set<std::string> keys;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // The header line drops out here too, because its letters are not allowed in a key.
        if (LooksLikeKey(line)) {
            keys.insert(line);
        }
    }
    return keys;
}

namespace {

struct RunMap {
    bool loaded = false;
    bool unwritten = false;
    std::set<std::string> keys;
};

RunMap& Run() {
    return GameState::Current().Extension<RunMap>("state.townMap");
}

std::set<std::string> LoadFile() {
    const engine::DataFolder* folder = FileManager::Folder();
    if (folder == nullptr || !folder->Exists(TownMapRecord::kFile)) {
        return {};
    }
    const std::optional<std::vector<std::uint8_t>> bytes = folder->Read(TownMapRecord::kFile);
    const std::optional<std::set<std::string>> keys =
        bytes ? TownMapRecord::Read(std::string(bytes->begin(), bytes->end())) : std::nullopt;
    // Reached when the file exists but could not be read or has the wrong header; a missing file
    // returned earlier without a warning.
    if (!keys) {
        engine::Log::Warning("town map: " + TownMapRecord::kFile +
                             " is not a town map; the town starts unexplored");
        return {};
    }
    return *keys;
}

}  // namespace

const std::set<std::string>& TownMapRecord::Explored() {
    RunMap& run = Run();
    if (!run.loaded) {
        run.loaded = true;
        run.keys = LoadFile();
    }
    return run.keys;
}

bool TownMapRecord::Reveal(const std::string& key) {
    // Loading replaces the whole set, so it has to happen before the insert or the new key would
    // be lost.
    Explored();
    const bool added = Run().keys.insert(key).second;
    Run().unwritten = Run().unwritten || added;
    return added;
}

void TownMapRecord::Flush() {
    RunMap& run = Run();
    engine::DataFolder* folder = FileManager::Folder();
    if (!run.unwritten || folder == nullptr || RuvaLife::WhyNotSaving()) {
        return;
    }
    const std::string text = Write(run.keys);
    // A failed write leaves the mark set, and the next Flush tries again.
    if (folder->WriteAtomic(kFile, std::vector<std::uint8_t>(text.begin(), text.end()))) {
        run.unwritten = false;
    }
}

void TownMapRecord::Forget() {
    // Marked as loaded, so the next look does not bring the old keys back from a file that could
    // not be removed.
    Run() = RunMap{true, false, {}};
    engine::DataFolder* folder = FileManager::Folder();
    if (folder != nullptr && !RuvaLife::WhyNotSaving() && folder->Exists(kFile)) {
        folder->Remove(kFile);
    }
}
