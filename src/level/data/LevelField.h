// One field a level entry of some kind may carry: its name, value type, whether the file must
// give it, what else it must satisfy (a reference's target kinds, a list of choices, the
// fields of a list's items), the value an entry without it has, and a word for the format
// description. Kinds declare their fields with these; the loader checks them, the builders
// read the defaults from them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct LevelField {
    enum class Type {
        Number,
        Integer,
        Bool,
        Text,
        Point,
        Exits,
        Direction,
        ExitDirection,
        Route,
        IntList,
        Objects
    };

    std::string name;
    Type type = Type::Text;
    bool required = false;
    // Another field whose presence makes this one required (empty: none).
    std::string requiredWith;
    // Kinds a reference may name, separated by '|'; empty for a plain value.
    std::string ref;
    std::vector<std::string> choices;
    // The fields of each item of an Objects list, and how many items it may hold.
    std::vector<LevelField> nested;
    std::size_t maxItems = 0;
    // A whole number that must name a task of the level's world in the task table.
    bool namesTask = false;
    // The value an entry that leaves this field out has (null: none; the reader says it).
    nlohmann::json fallback;
    // What the format description says of the field beyond its name, choices and default.
    std::string note;

    static LevelField Req(std::string name, Type type);
    static LevelField Opt(std::string name, Type type);
    // A list of up to `maxItems` objects, each with the fields `nested`; optional.
    static LevelField List(std::string name, std::size_t maxItems, std::vector<LevelField> nested);

    // Copies of this field that also name an entry of `kinds`, take one of `choices`, are
    // required whenever `other` is given, name a task, have `value` when left out, or are
    // described with `text`.
    LevelField Ref(std::string kinds) const;
    LevelField Choice(std::vector<std::string> values) const;
    LevelField NeededWith(std::string other) const;
    LevelField Task() const;
    LevelField Default(nlohmann::json value) const;
    LevelField Note(std::string text) const;

    // Whether `object` (an entry or a list item) must give this field.
    bool RequiredIn(const nlohmann::json& object) const;
    // The field called `name` among `fields`, or null.
    static const LevelField* Named(const std::vector<LevelField>& fields, const std::string& name);
};
