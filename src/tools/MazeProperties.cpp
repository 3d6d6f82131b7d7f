/*
 * Works out which values a level entry's field can be stepped through, using the level's other
 * entries where the field refers to them. Fields() lists what can be edited, Choices() builds the
 * ordered values for one field, and Next() finds the present value among them and moves on by one,
 * wrapping at the end. A null value means the field is absent, which lets an optional field be
 * switched off in the same cycle. Nothing is written to the entry here; the caller gets the new
 * value back.
 */
#include "tools/MazeProperties.h"

#include <algorithm>

#include <glm/vec2.hpp>

#include "level/data/LevelKinds.h"
#include "state/TaskData.h"
#include "tools/MazeGrid.h"

namespace {

using Json = MazeProperties::Json;
using T = LevelField::Type;

// The kinds come as one string split by bars, and both sides are wrapped in bars so that only
// whole names match: "door" is found in "|door|questDoor|", but "quest" is not. Ids keep the order
// of the entries.
std::vector<Json> IdsOf(const std::string& kinds, const Json& entries) {
    std::vector<Json> ids;
    for (const Json& e : entries) {
        const std::string kind = e.value("kind", "");
        const bool named = ("|" + kinds + "|").find("|" + kind + "|") != std::string::npos;
        if (named && e.contains("id") && e["id"].is_string()) {
            ids.push_back(e["id"]);
        }
    }
    return ids;
}

// Every set of the exits that roads open at the entry, the empty one first.
std::vector<Json> ExitSets(const Json& entry, const Json& entries) {
    // Without a readable place there are no open exits, and the loop below still yields one
    // choice, the empty set.
    const auto at = MazeGrid::PointOf(entry.contains("at") ? entry["at"] : Json());
    const std::string open = at ? MazeGrid::OpenExits(entries, *at) : std::string();
    std::vector<Json> sets;
    // Each bit of the mask stands for one letter of the open exits. With "UR" open, masks 0 to 3
    // give "", "U", "R" and "UR".
    for (unsigned mask = 0; mask < (1u << open.size()); ++mask) {
        std::string set;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if ((mask & (1u << i)) != 0) {
                set += open[i];
            }
        }
        sets.push_back(set);
    }
    return sets;
}

// A list of links holds one link to each entry its first reference may name, or none.
std::vector<Json> LinkLists(const LevelField& field, const Json& entries) {
    // The caller must have checked that the field has nested fields and that the first of them is
    // a reference. The empty list comes first, so a required list can still be emptied.
    std::vector<Json> lists{Json::array()};
    const LevelField& ref = field.nested.front();
    for (const Json& id : IdsOf(ref.ref, entries)) {
        Json link{{ref.name, id}};
        for (const LevelField& other : field.nested) {
            // A new link needs its other required fields too: a direction starts as "up" and
            // anything else as 1. Optional ones are left out.
            if (other.required && other.name != ref.name) {
                link[other.name] = other.type == T::Direction ? Json("up") : Json(1);
            }
        }
        lists.push_back(Json::array({link}));
    }
    return lists;
}

// Task numbers may have gaps, so a number is offered only when the world has a model for it.
std::vector<Json> Tasks(int world) {
    const TaskData tasks;
    std::vector<Json> out;
    for (int task = 0; task < TaskData::kWorld1TaskCount; ++task) {
        if (tasks.GetTaskModel(world, task) != nullptr) {
            out.push_back(task);
        }
    }
    return out;
}

// Fixed steps for fields whose type alone decides the values. Types not listed give no values, so
// Choices() adds at most the null one.
std::vector<Json> Plain(const LevelField& field) {
    switch (field.type) {
        case T::Bool:
            return {false, true};
        case T::Direction:
            return {"idle", "up", "right", "down", "left"};
        case T::ExitDirection:
            return {"up", "right", "down", "left"};
        case T::Integer:
            return {0, 1, 2, 3, 4, 5};
        case T::Number:
            return {1, 2, 3, 5, 8, 10, 15, 20, 30};
        case T::Route:
            return {Json::array({"left", "right"}), Json::array({"up", "down"})};
        default:
            return {};
    }
}

}  // namespace

// The pointers lead into the kind's own field list, not to copies. Every field of type Point is
// left out, whatever its name.
std::vector<const LevelField*> MazeProperties::Fields(const Json& entry) {
    std::vector<const LevelField*> fields;
    const LevelKind* kind = LevelKinds::Find(entry.value("kind", ""));
    if (kind == nullptr) {
        return fields;
    }
    for (const LevelField& field : kind->fields) {
        if (field.type != T::Point) {
            fields.push_back(&field);
        }
    }
    return fields;
}

std::vector<Json> MazeProperties::Choices(const LevelField& field, const Json& entry,
                                          const Json& entries, int world) {
    std::vector<Json> values;
    // The order of these tests matters: a reference, a task or a list of named choices must be
    // recognised before the type. A task field that is an integer would otherwise be offered 0 to
    // 5.
    if (field.type == T::Objects && !field.nested.empty() && !field.nested.front().ref.empty()) {
        values = LinkLists(field, entries);
    } else if (!field.ref.empty()) {
        values = IdsOf(field.ref, entries);
    } else if (field.namesTask) {
        values = Tasks(world);
    } else if (!field.choices.empty()) {
        for (const std::string& choice : field.choices) {
            values.push_back(field.type == T::Integer ? Json(std::stoi(choice)) : Json(choice));
        }
    } else if (field.type == T::Exits) {
        values = ExitSets(entry, entries);
    } else {
        values = Plain(field);
    }
    // A field can become required because another one is present in the entry. Only a field that
    // may be absent gets the null choice, and it goes first.
    const bool needed =
        field.required || (!field.requiredWith.empty() && entry.contains(field.requiredWith));
    if (!needed) {
        values.insert(values.begin(), Json());
    }
    return values;
}

Json MazeProperties::Next(const LevelField& field, const Json& entry, const Json& entries,
                          int world) {
    const std::vector<Json> values = Choices(field, entry, entries, world);
    // A required field with nothing to choose from keeps its present value; this also guards the
    // front() below.
    if (values.empty()) {
        return entry.contains(field.name) ? entry[field.name] : Json();
    }
    const Json now = entry.contains(field.name) ? entry[field.name] : Json();
    const auto found = std::find(values.begin(), values.end(), now);
    // An absent field compares as null. An optional Bool steps from absent to false, true and
    // absent again. A value outside the choices, such as a list of two links, goes to the first
    // choice.
    return found == values.end() || found + 1 == values.end() ? values.front() : *(found + 1);
}
