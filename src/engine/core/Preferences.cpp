/*
 * Reads and writes a text file of integer settings and gives the game static access to them. The
 * constructor loads the file into a map, which then answers every read; a change updates the map
 * first and then rewrites the whole file. PlayerPrefs forwards to whichever store the current
 * EngineState names.
 */
#include "engine/core/Preferences.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"

namespace engine {
namespace {

// Keys are plain names: letters, digits, '_', '.', '-'. Anything else is not ours.
bool ValidKey(const std::string& key) {
    if (key.empty() || key.size() > 64) {
        return false;
    }
    for (unsigned char ch : key) {
        if (!(std::isalnum(ch) || ch == '_' || ch == '.' || ch == '-')) {
            return false;
        }
    }
    return true;
}

std::string Trim(const std::string& s) {
    // Carriage return counts as blank, so files with Windows line ends parse too.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    if (!_file.empty()) {
        // The folder must exist before Load runs, because Load saves when the file is missing.
        // Without a path it stays null, and that is what makes Save do nothing.
        _folder = std::make_unique<DataFolder>(_file.parent_path());
    }
    Load();
}

std::map<std::string, int> Preferences::Parse(const std::string& text, int* skipped) {
    std::map<std::string, int> values;
    int bad = 0;
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a newline ends at the text's size; start then passes the size and
        // the loop stops.
        const std::size_t lineEnd = std::min(text.find('\n', start), text.size());
        const std::string line = Trim(text.substr(start, lineEnd - start));
        start = lineEnd + 1;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto eq = line.find('=');
        // Without '=' the whole line becomes the key and the value stays empty, so the line counts
        // as bad.
        const std::string key = Trim(line.substr(0, eq));
        const std::string value = eq == std::string::npos ? "" : Trim(line.substr(eq + 1));
        int parsed = 0;
        // The number must fill the whole value: "volume = 7" gives 7, while "7x", "+7" and numbers
        // too large for int are skipped.
        auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        if (!ValidKey(key) || value.empty() || err != std::errc() ||
            end != value.data() + value.size()) {
            ++bad;
            continue;
        }
        // When a key is repeated, the last good line wins.
        values[key] = parsed;
    }
    if (skipped != nullptr) {
        *skipped = bad;
    }
    return values;
}

void Preferences::Load() {
    if (_file.empty()) {
        return;
    }
    // The error-code form: a path that cannot be looked at must not throw, it reads as empty.
    std::error_code ec;
    if (!std::filesystem::exists(_file, ec) && !ec) {
        Save();  // the file exists from the first start, so a player can find and edit it
        return;
    }
    int skipped = 0;
    _values = Parse(WholeFile::ReadText(_file).value_or(""), &skipped);
    if (skipped > 0) {
        Log::Warning("Preferences: skipped " + std::to_string(skipped) + " unreadable line(s) in " +
                     _file.string());
    }
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

// Refuses keys that Parse would not accept back, such as one containing '=' or a line break.
void Preferences::SetInt(const std::string& key, int value) {
    if (!ValidKey(key)) {
        Log::Warning("Preferences: refused key \"" + key + "\"");
        return;
    }
    auto it = _values.find(key);
    // Setting the value a key already has costs no file write.
    if (it != _values.end() && it->second == value) {
        return;
    }
    _values[key] = value;
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) {
        Save();
    }
}

void Preferences::Save() {
    if (!_folder) {
        return;
    }
    // The leading '#' makes Parse skip this line. The text is built from the map alone, in key
    // order, so comments typed into the file do not outlast a save.
    std::string text = "# ruvalife preferences: key=integer\n";
    for (const auto& [k, v] : _values) {
        text += k + "=" + std::to_string(v) + "\n";
    }
    _folder->WriteAtomic(_file.filename().string(),
                         std::vector<std::uint8_t>(text.begin(), text.end()));
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}

// The pointer is not owned: the store must outlive its use here or be replaced first.
void PlayerPrefs::Use(Preferences* store) {
    EngineState::Current().preferences.store = store;
}

// Looked up on each call, so Use takes effect at once.
Preferences& PlayerPrefs::Store() {
    PreferencesState& s = EngineState::Current().preferences;
    return s.store != nullptr ? *s.store : s.memoryOnly;
}

}  // namespace engine
