// The level file the maze builder edits: its JSON kept entry for entry as it was read (key
// order too), new entries appended, and written back only once the result loads as a level.
#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include <nlohmann/json.hpp>

class MazeLevelFile {
public:
    using Json = nlohmann::ordered_json;

    // The builder's own copy of the shipped level `shipped` in the data folder, made from it
    // when there is none yet, so that editing never touches the game's content by accident.
    static std::filesystem::path WorkingCopy(const std::filesystem::path& dataRoot,
                                             const std::filesystem::path& shipped);
    // What a new level starts as: a hero, a street, the three keys and the exit at its end,
    // named `name`.
    static Json Template(const std::string& name);

    // Reads `path`. A missing file starts a new level from the template that a save creates; a file
    // that is not valid level data is left alone: the level is not editable and `error` says why.
    bool Open(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return _path; }
    bool editable() const { return _editable; }
    const std::string& error() const { return _error; }
    // Changed since it was opened or last saved.
    bool dirty() const { return _dirty; }

    const Json& root() const { return _root; }
    const Json& entries() const { return _root["entries"]; }
    // The corners of the box round every point of the level (a small box for an empty one).
    std::pair<glm::vec2, glm::vec2> Bounds() const;
    // The level's world (1 when the file gives none).
    int World() const;
    // Puts `entries` in place of the level's (undo, redo, delete and moves go through here).
    void SetEntries(Json entries);
    std::size_t size() const { return entries().size(); }
    void Add(Json entry);
    bool HasId(const std::string& id) const { return _ids.count(id) > 0; }

    // The file's text: top-level fields one per line, one entry per line.
    std::string Text() const;
    static std::string TextOf(const Json& root);
    // Writes `root` to `path` through a temporary copy once it loads as a level; false with
    // `problem` saying why not.
    static bool Write(const Json& root, const std::filesystem::path& path, std::string& problem);
    // Marks the level as saved (or not), as the file on the disk stands to it.
    void MarkSaved(bool saved) { _dirty = !saved; }
    // Checks the text as level data, then replaces the file through a temporary copy, so
    // a failed write never leaves half a town. False with `message` saying why.
    bool Save(std::string& message);

private:
    void Reset(Json root);

    std::filesystem::path _path;
    Json _root;
    std::set<std::string> _ids;
    std::string _error;
    bool _editable = false;
    bool _dirty = false;
};
