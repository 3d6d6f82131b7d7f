/*
 * Renders the registry of level kinds as a Markdown table. KindsTable writes the header and calls
 * Row for each kind; Row gets the kind's fields from Fields, which formats each with FieldText.
 * Nothing is stored between calls, and rows follow the order of LevelKinds::All, so changing a
 * kind's declaration changes the text.
 */
#include "level/data/LevelFormatDoc.h"

#include <cstddef>
#include <vector>

#include "level/data/LevelKinds.h"

namespace {

using T = LevelField::Type;

// There is no default case, so a compiler with switch warnings on can point out a Type added
// without a word here; the final return covers values outside the enum.
const char* TypeWord(T type) {
    switch (type) {
        case T::Number:
            return "number";
        case T::Integer:
            return "whole number";
        case T::Bool:
            return "true/false";
        case T::Text:
            return "text";
        case T::Point:
            return "point";
        case T::Exits:
            return "exits";
        case T::Direction:
            return "direction";
        case T::ExitDirection:
            return "exit direction";
        case T::Route:
            return "list of directions";
        case T::IntList:
            return "list of whole numbers";
        case T::Objects:
            return "list";
    }
    return "";
}

std::string Code(const std::string& text) {
    return "`" + text + "`";
}

// "`a`, `b` or `c`".
std::string Alternatives(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // For two words, i = 1 already meets i + 1 == size and gives " or " with no comma; a
        // single word stands alone because i == 0 is tested first.
        out += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + Code(words[i]);
    }
    return out;
}

std::string ValueText(const nlohmann::json& value) {
    if (value.is_string()) {
        // Reading the string out avoids the JSON quotes that dump would put around it.
        return Code(value.get<std::string>());
    }
    if (value.is_array()) {
        // Joined by hand because dump writes arrays without spaces: [1,2] becomes [1, 2].
        std::string out = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += (i == 0 ? "" : ", ") + value[i].dump();
        }
        return Code(out + "]");
    }
    return Code(value.dump());
}

// Declared ahead because FieldText and Fields call each other for nested lists.
std::string Fields(const std::vector<LevelField>& fields);

std::string FieldText(const LevelField& field) {
    std::string out = field.required ? "**" + Code(field.name) + "**" : Code(field.name);
    out += std::string(" *") + TypeWord(field.type) + "*";
    if (!field.choices.empty()) {
        out += " " + Alternatives(field.choices);
    }
    if (!field.ref.empty()) {
        out += " naming a " + Code(field.ref);
    }
    if (field.namesTask) {
        out += " naming a task of the task table";
    }
    if (!field.note.empty()) {
        out += " (" + field.note + ")";
    }
    if (!field.requiredWith.empty()) {
        out += " (needed with " + Code(field.requiredWith) + ")";
    }
    // A default of false or 0 isn't null, so it is still printed.
    if (!field.fallback.is_null()) {
        out += " (default " + ValueText(field.fallback) + ")";
    }
    if (field.type == T::Objects) {
        out += ": up to " + std::to_string(field.maxItems) + " of {" + Fields(field.nested) + "}";
    }
    return out;
}

std::string Fields(const std::vector<LevelField>& fields) {
    std::string out;
    for (const LevelField& field : fields) {
        out += (out.empty() ? "" : ", ") + FieldText(field);
    }
    return out;
}

}  // namespace

std::string LevelFormatDoc::Row(const LevelKind& kind) {
    std::string fields = Fields(kind.fields);
    if (!kind.note.empty()) {
        fields += "; " + kind.note;
    }
    return "| " + Code(kind.name) + " | " + fields + " |";
}

std::string LevelFormatDoc::KindsTable() {
    std::string out = "| kind | fields (required in bold) and their *types* |\n|---|---|\n";
    for (const LevelKind& kind : LevelKinds::All()) {
        out += Row(kind) + "\n";
    }
    return out;
}
