/*
 * Builds field descriptions by value: Req, Opt and List start one, and the const modifiers each
 * return a changed copy, so calls chain, as in Opt(...).Ref(...).Default(...). The field a
 * modifier is called on stays as it was, so its result has to be used. Named and RequiredIn query
 * finished descriptions.
 */
#include "level/data/LevelField.h"

#include <algorithm>
#include <utility>

LevelField LevelField::Req(std::string name, Type type) {
    LevelField field;
    field.name = std::move(name);
    field.type = type;
    field.required = true;
    return field;
}

LevelField LevelField::Opt(std::string name, Type type) {
    // Starting from Req sets name and type in one place; only the flag differs.
    LevelField field = Req(std::move(name), type);
    field.required = false;
    return field;
}

LevelField LevelField::List(std::string name, std::size_t maxItems,
                            std::vector<LevelField> nested) {
    LevelField field = Opt(std::move(name), Type::Objects);
    field.nested = std::move(nested);
    field.maxItems = maxItems;
    return field;
}

LevelField LevelField::Ref(std::string kinds) const {
    LevelField field = *this;
    field.ref = std::move(kinds);
    return field;
}

LevelField LevelField::Choice(std::vector<std::string> values) const {
    LevelField field = *this;
    field.choices = std::move(values);
    return field;
}

LevelField LevelField::NeededWith(std::string other) const {
    LevelField field = *this;
    field.requiredWith = std::move(other);
    return field;
}

LevelField LevelField::Task() const {
    LevelField field = *this;
    field.namesTask = true;
    return field;
}

LevelField LevelField::Default(nlohmann::json value) const {
    LevelField field = *this;
    field.fallback = std::move(value);
    return field;
}

LevelField LevelField::Note(std::string text) const {
    LevelField field = *this;
    field.note = std::move(text);
    return field;
}

const LevelField* LevelField::Named(const std::vector<LevelField>& fields,
                                    const std::string& name) {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const LevelField& field) { return field.name == name; });
    // Points into `fields`, so it holds only while that vector lives and isn't reallocated; with
    // duplicate names the first wins.
    return found != fields.end() ? &*found : nullptr;
}

bool LevelField::RequiredIn(const nlohmann::json& object) const {
    // With requiredWith "to", an object holding "to" needs this field even when "to" is null,
    // since contains looks at the key alone.
    return required || (!requiredWith.empty() && object.contains(requiredWith));
}
