/*
 * Keeps the level as one ordered JSON tree and turns it into text and back. Loading and bulk
 * replacement both go through Reset, which swaps in a tree and rebuilds the id set from its
 * entries, while Add extends the tree and the set together. Edits raise the dirty flag, and a
 * successful Save clears it. Saving renders the tree as text, has LevelData parse that text, and
 * then moves a temporary file over the target.
 */
#include "tools/MazeLevelFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "level/data/LevelData.h"
#include "tools/MazeGrid.h"

#include <glm/glm.hpp>

namespace {

using Json = MazeLevelFile::Json;

// One value on one line, spaced like a hand-written file: {"a": 1, "b": [2, 3]}.
void WriteCompact(std::ostream& out, const Json& value) {
    if (value.is_object()) {
        out << '{';
        const char* sep = "";
        for (const auto& [key, item] : value.items()) {
            // The key goes through a Json string so that dump adds the quotes and escapes.
            out << sep << Json(key).dump() << ": ";
            WriteCompact(out, item);
            sep = ", ";
        }
        out << '}';
    } else if (value.is_array()) {
        out << '[';
        const char* sep = "";
        for (const Json& item : value) {
            out << sep;
            WriteCompact(out, item);
            sep = ", ";
        }
        out << ']';
    } else {
        out << value.dump();
    }
}

}  // namespace

// Ends in one of three states: a missing file gives an editable template, an unreadable or invalid
// one gives an empty level that is not editable, and a valid one gives its own tree. The template
// is not marked dirty, so a new level counts as changed only after its first edit.
bool MazeLevelFile::Open(const std::filesystem::path& path) {
    _path = path;
    _error.clear();
    _editable = false;
    _dirty = false;
    std::error_code ec;
    // A failed existence check must not pass for a missing file, so when ec is set control goes on
    // to the read below.
    if (!std::filesystem::exists(path, ec) && !ec) {
        Reset(Template(path.stem().string()));
        _editable = true;
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open() || std::filesystem::is_directory(path, ec)) {
        _error = path.string() + ": cannot be read";
        // entries() indexes the constant tree without checking for the key, so even a failed load
        // has to leave an "entries" array behind.
        Reset(Json::object({{"entries", Json::array()}}));
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto checked = LevelData::Parse(text.str(), path.string());
    if (!checked) {
        _error = checked.error;
        Reset(Json::object({{"entries", Json::array()}}));
        return false;
    }
    // The text is parsed a second time as ordered JSON, because this tree, with its key order, is
    // what gets edited and written back.
    Reset(Json::parse(text.str()));
    _editable = true;
    return true;
}

// A level that plays from the start: the hero on a street past the three keys that open the
// exit at its end.
MazeLevelFile::Json MazeLevelFile::Template(const std::string& name) {
    // The street runs along +z from (0, 0) to (0, 24), matching the hero's exit "R", with a key
    // every 6 units at z = 6, 12 and 18.
    Json root = Json::object();
    root["name"] = name;
    root["world"] = 1;
    root["entries"] = Json::array({
        Json{{"kind", "hero"}, {"hero", 1}, {"at", {0, 0}}, {"exits", "R"}, {"current", true}},
        Json{{"kind", "road"}, {"from", {0, 0}}, {"to", {0, 24}}, {"width", 4}},
        Json{{"kind", "key"}, {"id", "Key_1"}, {"at", {0, 6}}},
        Json{{"kind", "key"}, {"id", "Key_2"}, {"at", {0, 12}}},
        Json{{"kind", "key"}, {"id", "Key_3"}, {"at", {0, 18}}},
        Json{{"kind", "exit"}, {"id", "Exit"}, {"at", {0, 24}}},
    });
    return root;
}

// Only the file name is carried over, so "a/town.json" becomes "levels/town.json" under the data
// root. An existing copy is left as it is. The path is returned even if copying fails; the failure
// is just logged.
std::filesystem::path MazeLevelFile::WorkingCopy(const std::filesystem::path& dataRoot,
                                                 const std::filesystem::path& shipped) {
    const std::filesystem::path copy = dataRoot / "levels" / shipped.filename();
    std::error_code ec;
    if (!std::filesystem::exists(copy, ec)) {
        std::filesystem::create_directories(copy.parent_path(), ec);
        std::filesystem::copy_file(shipped, copy, ec);
        // One check covers both calls: if the folder could not be made, the copy into it fails too
        // and sets ec again.
        if (ec) {
            engine::Log::Error("maze builder: cannot copy " + shipped.string() + " to " +
                               copy.string() + ": " + ec.message());
        }
    }
    return copy;
}

// Leaves the dirty and editable flags to the caller. The root must hold "entries", since the loop
// reads it at once.
void MazeLevelFile::Reset(Json root) {
    _root = std::move(root);
    _ids.clear();
    for (const Json& entry : entries()) {
        if (entry.contains("id") && entry["id"].is_string()) {
            _ids.insert(entry["id"].get<std::string>());
        }
    }
}

std::pair<glm::vec2, glm::vec2> MazeLevelFile::Bounds() const {
    // The corners start inverted so that the first point replaces both. Without any point, low
    // stays above high and the fallback box from -10 to 10 is returned; a single point gives a box
    // of zero size. Widths and sizes are not counted.
    glm::vec2 low(1.0e9f);
    glm::vec2 high(-1.0e9f);
    for (const Json& e : entries()) {
        for (const char* key : {"at", "from", "to"}) {
            if (auto point = MazeGrid::PointOf(e.contains(key) ? e[key] : Json())) {
                low = glm::min(low, *point);
                high = glm::max(high, *point);
            }
        }
    }
    if (low.x > high.x) {
        return {glm::vec2(-10.0f), glm::vec2(10.0f)};
    }
    return {low, high};
}

int MazeLevelFile::World() const {
    return _root.contains("world") && _root["world"].is_number_integer() ? _root["world"].get<int>()
                                                                         : 1;
}

void MazeLevelFile::SetEntries(Json entries) {
    _root["entries"] = std::move(entries);
    // The ids are rebuilt in full because the new list may have lost some of them. The root is
    // moved into Reset's by-value parameter first, so assigning it back to the member is sound.
    Reset(std::move(_root));
    _dirty = true;
}

void MazeLevelFile::Add(Json entry) {
    // The id has to be read before the entry is moved into the array.
    if (entry.contains("id") && entry["id"].is_string()) {
        _ids.insert(entry["id"].get<std::string>());
    }
    _root["entries"].push_back(std::move(entry));
    _dirty = true;
}

std::string MazeLevelFile::Text() const {
    return TextOf(_root);
}

std::string MazeLevelFile::TextOf(const Json& root) {
    std::ostringstream out;
    out << "{\n";
    const char* sep = "";
    for (const auto& [key, value] : root.items()) {
        out << sep << "  " << Json(key).dump() << ": ";
        // An empty entries array takes the compact branch and is written as [] on the field's own
        // line.
        if (key == "entries" && value.is_array() && !value.empty()) {
            out << "[\n";
            const char* entrySep = "";
            for (const Json& entry : value) {
                out << entrySep << "    ";
                WriteCompact(out, entry);
                entrySep = ",\n";
            }
            out << "\n  ]";
        } else {
            WriteCompact(out, value);
        }
        sep = ",\n";
    }
    out << "\n}\n";
    return out.str();
}

bool MazeLevelFile::Write(const Json& root, const std::filesystem::path& path,
                          std::string& problem) {
    const std::string text = TextOf(root);
    // The check runs on the exact text about to be written, before any file is touched.
    const auto checked = LevelData::Parse(text, path.string());
    if (!checked) {
        problem = checked.error;
        return false;
    }
    std::filesystem::path temp = path;
    // The temporary file sits beside the target, "town.json.tmp" for "town.json", so the rename
    // stays within one folder.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first makes a failure of the buffered write show in the stream state tested
        // next. The enclosing block then closes the file before it is renamed.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            problem = temp.string() + " cannot be written";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        problem = path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool MazeLevelFile::Save(std::string& message) {
    // A level that failed to load holds just an empty placeholder, and writing that would wipe the
    // file it came from.
    if (!_editable) {
        message = "not saved: " + _error;
        return false;
    }
    std::string problem;
    if (!Write(_root, _path, problem)) {
        message = "not saved: " + problem;
        return false;
    }
    _dirty = false;
    message = "saved " + _path.string();
    return true;
}
