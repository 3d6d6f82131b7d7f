// A level's streets as data: the entries of a level file (road pieces, checkpoints, doors,
// pick-ups, enemies...), read and checked on load so that a bad file fails with a message
// naming the file, the entry and the problem. The format is described in LevelFormat.md.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "level/HeroMoveDirection.h"
#include "level/LevelCheckpointDirection.h"

// One entry of the level file; its fields have been checked against its kind.
struct LevelEntry {
    int index = 0;
    std::string kind;
    std::string id;
    std::string group;
    glm::vec2 at{0.0f};
    nlohmann::json fields;

    bool Has(const char* name) const { return fields.contains(name); }
    // The entry's `name`, or the default its kind declares for it; throws std::logic_error
    // when it has neither (a reader asking for a field its kind leaves without a default).
    const nlohmann::json& Value(const char* name) const;
    // The same for `name` of item `item` of the list field `list`.
    const nlohmann::json& ItemValue(const char* list, std::size_t item, const char* name) const;
    float Number(const char* name) const { return Value(name).get<float>(); }
    int Integer(const char* name) const { return Value(name).get<int>(); }
    bool Flag(const char* name) const { return Value(name).get<bool>(); }
    std::string Text(const char* name) const { return Value(name).get<std::string>(); }
    glm::vec2 Point(const char* name) const;
    float Number(const char* name, float fallback) const;
    int Integer(const char* name, int fallback) const;
    bool Flag(const char* name, bool fallback) const;
    std::string Text(const char* name, const std::string& fallback) const;
    glm::vec2 Point(const char* name, glm::vec2 fallback) const;
    HeroMoveDirection Direction(const char* name) const;
    LevelCheckpointDirection CheckpointDirection(const char* name) const;
    // Exits "URDL" (any subset) as up, right, down, left.
    struct Exits {
        bool up = false, right = false, down = false, left = false;
    };
    Exits ExitsOf(const char* name) const;
    // "kind \"id\"" or "kind #index", for messages.
    std::string Label() const;
};

struct LevelLoadResult;

class LevelData {
public:
    using LoadResult = LevelLoadResult;

    std::string file;
    std::string name;
    int world = 1;
    // The quest script that runs the level: "world1", or empty for the file's own start
    // positions and no story (test levels).
    std::string script;
    float cameraHeight = 30.0f;
    float cameraPitch = 45.0f;
    std::vector<LevelEntry> entries;

    // Reads and checks a level file; on failure `error` names the file, entry and problem.
    static LoadResult Load(const std::filesystem::path& path);
    static LoadResult Parse(const std::string& text, const std::string& fileName);

    const LevelEntry* FindById(const std::string& id) const;
    std::vector<const LevelEntry*> OfKind(const std::string& kind) const;

    static HeroMoveDirection DirectionFromName(const std::string& name);
    static std::optional<LevelCheckpointDirection> CheckpointDirectionFromName(
        const std::string& name);
};

// A checked level, or the message saying why the file was refused.
struct LevelLoadResult {
    std::optional<LevelData> data;
    std::string error;
    explicit operator bool() const { return data.has_value(); }
};
