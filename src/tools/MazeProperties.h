// The maze builder's property panel, as data: the fields an entry's kind declares (its place
// aside) and, for each, the values it may take picked from the level (the ids of the entries a
// link may name, a direction, the exits roads really open, the world's tasks, a timer's
// seconds), in the order the designer steps through them.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct LevelField;

class MazeProperties {
public:
    using Json = nlohmann::ordered_json;

    // The fields of `entry`'s kind a designer sets; empty for an unknown kind.
    static std::vector<const LevelField*> Fields(const Json& entry);
    // Every value `field` of `entry` may take in a level of `entries` in world `world`; a null
    // value stands for leaving an optional field out.
    static std::vector<Json> Choices(const LevelField& field, const Json& entry,
                                     const Json& entries, int world);
    // The value after the entry's present one among the choices (the first when it has none
    // of them); null when the field is to be left out.
    static Json Next(const LevelField& field, const Json& entry, const Json& entries, int world);
};
