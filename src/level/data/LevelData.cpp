/*
 * Turns a level's JSON text into checked entries, or into one error text that names the file and
 * the place. Load reads the file and hands it to Parse, which makes two passes: the first checks
 * each entry against the fields its kind declares in LevelKinds and stores it, the second resolves
 * the references to other entries and to tasks. The first problem ends the load. The LevelEntry
 * getters read the stored JSON without checking types again, so they rely on Parse having accepted
 * the entry.
 */
#include "level/data/LevelData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

#include "engine/core/WholeFile.h"
#include "level/data/LevelKinds.h"
#include "state/TaskData.h"

namespace {

using nlohmann::json;

using FT = LevelField::Type;

// Reads a text through to its first JSON error and keeps where it was, so that a broken file
// can be named by its line and column.
class ErrorFinder : public nlohmann::json_sax<json> {
public:
    // The parser's count of characters read, the offending one included; 0 until an error is
    // reported.
    std::size_t position = 0;

    // The handlers drop what they are given and return true, which tells the parser to go on.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string&,
                     const nlohmann::detail::exception&) override {
        position = at;
        return false;
    }
};

// "line L, column C" of the first JSON error in `text` (both counted from 1).
std::string JsonErrorPlace(const std::string& text) {
    ErrorFinder finder;
    json::sax_parse(text, &finder);
    const std::size_t upTo = std::min(finder.position > 0 ? finder.position - 1 : 0, text.size());
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + upTo, '\n'));
    // The search begins before upTo, so when the error is at a newline itself, that newline does
    // not count as the start of the line. When upTo is 0 nothing lies before it, and the column is
    // 1.
    const std::size_t lineStart = text.rfind('\n', upTo == 0 ? 0 : upTo - 1);
    const std::size_t column =
        lineStart == std::string::npos || upTo == 0 ? upTo + 1 : upTo - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

const char* TypeName(FT type) {
    switch (type) {
        case FT::Number:
            return "a number";
        case FT::Integer:
            return "a whole number";
        case FT::Bool:
            return "true or false";
        case FT::Text:
            return "a text";
        case FT::Point:
            return "a point [x, z]";
        case FT::Exits:
            return "exits such as \"URDL\"";
        case FT::Direction:
            return "one of idle, up, right, down, left";
        case FT::ExitDirection:
            return "one of up, right, down, left";
        case FT::Route:
            return "a list of directions";
        case FT::IntList:
            return "a list of whole numbers";
        case FT::Objects:
            return "a list of objects";
    }
    return "";
}

// Whole numbers must fit an int, other numbers a float of level size: a value beyond
// them cannot be converted without undefined behaviour.
bool IsInt(const json& v) {
    // Unsigned values come first because is_number_integer is true for them too, and reading one
    // above the int64 range as signed could wrap it to a number that passes. A number written 5.0
    // is a float and is refused.
    if (v.is_number_unsigned()) {
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    }
    if (!v.is_number_integer()) {
        return false;
    }
    const std::int64_t n = v.get<std::int64_t>();
    return n >= INT_MIN && n <= INT_MAX;
}

bool IsNumber(const json& v) {
    return v.is_number() && std::abs(v.get<double>()) <= 1e6;
}

bool IsPoint(const json& v) {
    return v.is_array() && v.size() == 2 && IsNumber(v[0]) && IsNumber(v[1]);
}

bool IsExits(const json& v) {
    if (!v.is_string()) {
        return false;
    }
    // Holds the letters met so far: insert reports false for a repeat, so "UU" is refused, while
    // "LU" passes because the order is free.
    std::set<char> seen;
    for (char c : v.get<std::string>()) {
        if (std::string("URDL").find(c) == std::string::npos || !seen.insert(c).second) {
            return false;
        }
    }
    return true;
}

// "idle" is tested by itself because CheckpointDirectionFromName knows just the four exits.
bool IsDirection(const json& v) {
    return v.is_string() &&
           (v == "idle" || LevelData::CheckpointDirectionFromName(v.get<std::string>()));
}

// The problem with one value, or empty when it fits its type.
std::string CheckValue(const LevelField& field, const json& v);

// Returns the first problem with `where` in front, or an empty text. Names in `common` are
// accepted here without a look at their values, so the caller must check those. Undeclared names
// are looked for first, so a misspelt required field is reported under the spelling found in the
// file rather than as missing.
std::string CheckObject(const std::vector<LevelField>& fields, const json& obj,
                        const std::string& where, const std::set<std::string>& common) {
    if (!obj.is_object()) {
        return where + "is not an object";
    }
    for (const auto& [key, value] : obj.items()) {
        bool known = common.count(key) > 0;
        for (const LevelField& s : fields) {
            known = known || s.name == key;
        }
        if (!known) {
            return where + "unknown field \"" + key + "\"";
        }
    }
    for (const LevelField& s : fields) {
        if (!obj.contains(s.name)) {
            if (s.RequiredIn(obj)) {
                return where + "missing field \"" + s.name + "\"";
            }
            continue;
        }
        std::string problem = CheckValue(s, obj[s.name]);
        if (!problem.empty()) {
            return where + "field \"" + s.name + "\" " + problem;
        }
    }
    return {};
}

// The problem is worded to follow the field's name, as in: field "at" must be a point [x, z].
// Cases either set ok, for the shared message below, or return wording of their own.
std::string CheckValue(const LevelField& field, const json& v) {
    bool ok = true;
    switch (field.type) {
        case FT::Number:
            ok = IsNumber(v);
            break;
        case FT::Integer:
            ok = IsInt(v);
            break;
        case FT::Bool:
            ok = v.is_boolean();
            break;
        case FT::Text:
            ok = v.is_string();
            break;
        case FT::Point:
            ok = IsPoint(v);
            break;
        case FT::Exits:
            ok = IsExits(v);
            break;
        case FT::Direction:
            ok = IsDirection(v);
            break;
        case FT::ExitDirection:
            ok = v.is_string() && LevelData::CheckpointDirectionFromName(v.get<std::string>());
            break;
        case FT::Route:
            // An empty list has the right type, so it gets its own message; the type's wording
            // would not explain the refusal.
            if (v.is_array() && v.empty()) {
                return "has no entry";
            }
            ok = v.is_array();
            for (const json& d : v) {
                ok = ok && IsDirection(d);
            }
            break;
        case FT::IntList:
            ok = v.is_array();
            for (const json& n : v) {
                ok = ok && IsInt(n);
            }
            break;
        case FT::Objects:
            if (!v.is_array()) {
                ok = false;
                break;
            }
            if (v.size() > field.maxItems) {
                return "has more than " + std::to_string(field.maxItems) + " items";
            }
            for (size_t i = 0; i < v.size(); ++i) {
                // The empty set means items have no common fields: an "id" or "group" inside an
                // item is unknown unless the nested fields declare it.
                std::string problem =
                    CheckObject(field.nested, v[i], "item " + std::to_string(i + 1) + ": ", {});
                if (!problem.empty()) {
                    return "has a bad " + problem;
                }
            }
            return {};
    }
    if (!ok) {
        return std::string("must be ") + TypeName(field.type);
    }
    if (!field.choices.empty()) {
        // A text is compared without the quotes dump would add, while other values use their JSON
        // spelling, so the number 2 matches the choice "2".
        const std::string text = v.is_string() ? v.get<std::string>() : v.dump();
        bool listed = false;
        for (const std::string& c : field.choices) {
            listed = listed || c == text;
        }
        if (!listed) {
            return "has the unknown value " + v.dump();
        }
    }
    return {};
}

// A reference found in an entry: the field, the id it names and the kinds it may name.
struct RefUse {
    std::string field;
    std::string target;
    std::string kinds;
};

// Gathers references without resolving them. It reads texts and lists straight from the JSON, so
// obj must have passed CheckObject first. A reference in the second item of a list is named by the
// list, "item 2" and the field.
void CollectRefs(const std::vector<LevelField>& fields, const json& obj, const std::string& prefix,
                 std::vector<RefUse>& out) {
    for (const LevelField& s : fields) {
        if (!obj.contains(s.name)) {
            continue;
        }
        if (!s.ref.empty()) {
            out.push_back({prefix + s.name, obj[s.name].get<std::string>(), s.ref});
        }
        if (s.type == FT::Objects) {
            for (size_t i = 0; i < obj[s.name].size(); ++i) {
                CollectRefs(s.nested, obj[s.name][i],
                            s.name + " item " + std::to_string(i + 1) + " ", out);
            }
        }
    }
}

bool KindAllowed(const std::string& kinds, const std::string& kind) {
    // kinds is a '|'-separated list of names.
    const std::string_view list(kinds);
    for (std::size_t start = 0; start < list.size();) {
        // The last name has no '|' after it; find then gives npos, which min turns into the list's
        // end. For "a|bc" the compared parts are 0 to 1 and 2 to 4, whole names, so "b" does not
        // match.
        const std::size_t end = std::min(list.find('|', start), list.size());
        if (list.substr(start, end - start) == kind) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

class Checker {
public:
    Checker(std::string file) : _file(std::move(file)) {}

    // A problem with the whole file comes with an empty `where`, and that part then drops out of
    // the message.
    LevelData::LoadResult Fail(const std::string& where, const std::string& problem) const {
        LevelData::LoadResult result;
        result.error = _file + ": " + (where.empty() ? "" : where + ": ") + problem;
        return result;
    }

private:
    std::string _file;
};

// The problem with a task an entry names that the task table does not hold, or empty.
std::string MissingTask(const LevelEntry& entry, int world, const TaskData& tasks) {
    for (const LevelField& field : LevelKinds::Find(entry.kind)->fields) {
        if (!field.namesTask || !entry.Has(field.name.c_str())) {
            continue;
        }
        const int task = entry.Integer(field.name.c_str(), -1);
        if (tasks.GetTaskModel(world, task) == nullptr) {
            return "task " + std::to_string(task) + " does not exist in the task table";
        }
    }
    return {};
}

// Called before the entry has been checked, so each part is tested before it is read and left out
// when unusable. A full result reads: entry 3 (door "d1").
std::string EntryWhere(size_t index, const json& entry) {
    std::string where = "entry " + std::to_string(index + 1);
    if (entry.is_object() && entry.contains("kind") && entry["kind"].is_string()) {
        where += " (" + entry["kind"].get<std::string>();
        if (entry.contains("id") && entry["id"].is_string()) {
            where += " \"" + entry["id"].get<std::string>() + "\"";
        }
        where += ")";
    }
    return where;
}

// The default `fields` declare for `name`; throws std::logic_error when they declare none.
const json& DeclaredDefault(const LevelEntry& entry, const std::vector<LevelField>* fields,
                            const char* name) {
    const LevelField* field = fields != nullptr ? LevelField::Named(*fields, name) : nullptr;
    // A null default counts as none. Reaching the throw means the calling code and the kind's
    // declaration disagree, hence a logic_error rather than a load error.
    if (field == nullptr || field->fallback.is_null()) {
        throw std::logic_error(entry.Label() + " has no \"" + name +
                               "\" and its kind declares no default for it");
    }
    return field->fallback;
}

}  // namespace

const nlohmann::json& LevelEntry::Value(const char* name) const {
    if (Has(name)) {
        return fields[name];
    }
    const LevelKind* declared = LevelKinds::Find(kind);
    return DeclaredDefault(*this, declared != nullptr ? &declared->fields : nullptr, name);
}

const nlohmann::json& LevelEntry::ItemValue(const char* list, std::size_t item,
                                            const char* name) const {
    // at throws when the list or the item does not exist; the default covers a field absent from
    // an existing item, not the item itself.
    const json& object = fields.at(list).at(item);
    if (object.contains(name)) {
        return object[name];
    }
    const LevelKind* declared = LevelKinds::Find(kind);
    const LevelField* field =
        declared != nullptr ? LevelField::Named(declared->fields, list) : nullptr;
    return DeclaredDefault(*this, field != nullptr ? &field->nested : nullptr, name);
}

glm::vec2 LevelEntry::Point(const char* name) const {
    const json& point = Value(name);
    return {point[0].get<float>(), point[1].get<float>()};
}

// The fallback passed here wins over any default the kind declares, which is not looked up.
float LevelEntry::Number(const char* name, float fallback) const {
    return Has(name) ? fields[name].get<float>() : fallback;
}

int LevelEntry::Integer(const char* name, int fallback) const {
    return Has(name) ? fields[name].get<int>() : fallback;
}

bool LevelEntry::Flag(const char* name, bool fallback) const {
    return Has(name) ? fields[name].get<bool>() : fallback;
}

std::string LevelEntry::Text(const char* name, const std::string& fallback) const {
    return Has(name) ? fields[name].get<std::string>() : fallback;
}

glm::vec2 LevelEntry::Point(const char* name, glm::vec2 fallback) const {
    return Has(name) ? glm::vec2(fields[name][0].get<float>(), fields[name][1].get<float>())
                     : fallback;
}

HeroMoveDirection LevelEntry::Direction(const char* name) const {
    return LevelData::DirectionFromName(Text(name, "idle"));
}

// Both an absent field and a name that is no exit, such as idle, give Up.
LevelCheckpointDirection LevelEntry::CheckpointDirection(const char* name) const {
    return LevelData::CheckpointDirectionFromName(Text(name, "up"))
        .value_or(LevelCheckpointDirection::Up);
}

LevelEntry::Exits LevelEntry::ExitsOf(const char* name) const {
    const std::string text = Text(name);
    auto has = [&](char c) { return text.find(c) != std::string::npos; };
    // The flags follow the order up, right, down, left, so "UD" gives true, false, true, false.
    return {has('U'), has('R'), has('D'), has('L')};
}

std::string LevelEntry::Label() const {
    // An entry without an id is named by its place counted from 1, so index 3 reads as #4.
    return kind + (id.empty() ? " #" + std::to_string(index + 1) : " \"" + id + "\"");
}

HeroMoveDirection LevelData::DirectionFromName(const std::string& name) {
    auto dir = CheckpointDirectionFromName(name);
    // The cast needs the two enums to give up, right, down and left the same values; renumbering
    // one without the other would yield wrong directions.
    return dir ? static_cast<HeroMoveDirection>(*dir) : HeroMoveDirection::Idle;
}

std::optional<LevelCheckpointDirection> LevelData::CheckpointDirectionFromName(
    const std::string& name) {
    if (name == "up")
        return LevelCheckpointDirection::Up;
    if (name == "right")
        return LevelCheckpointDirection::Right;
    if (name == "down")
        return LevelCheckpointDirection::Down;
    if (name == "left")
        return LevelCheckpointDirection::Left;
    return std::nullopt;
}

LevelData::LoadResult LevelData::Load(const std::filesystem::path& path) {
    const std::optional<std::string> text = engine::WholeFile::ReadText(path);
    if (!text) {
        return Checker(path.string()).Fail("", "cannot be read");
    }
    return Parse(*text, path.string());
}

LevelData::LoadResult LevelData::Parse(const std::string& text, const std::string& fileName) {
    const Checker check(fileName);
    // With exceptions off, broken text yields a discarded value. It carries no position, so
    // JsonErrorPlace reads the text a second time, on failure alone.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        return check.Fail("", "is not valid JSON (" + JsonErrorPlace(text) + ")");
    }
    if (!root.is_object() || !root.contains("entries") || !root["entries"].is_array()) {
        return check.Fail("", "needs an \"entries\" list");
    }
    LevelData data;
    data.file = fileName;
    // Tested before the read below because value() converts any number: 1.5 would become 1 without
    // an error.
    if (root.contains("world") && !IsInt(root["world"])) {
        return check.Fail("", "has a world that is not a whole number");
    }
    try {
        data.name = root.value("name", std::string());
        data.world = root.value("world", 1);
        data.script = root.value("script", std::string());
        if (root.contains("camera") && root["camera"].is_object()) {
            for (const char* field : {"height", "pitch"}) {
                if (root["camera"].contains(field) && !IsNumber(root["camera"][field])) {
                    return check.Fail("", std::string("has a camera ") + field + " out of range");
                }
            }
            data.cameraHeight = root["camera"].value("height", data.cameraHeight);
            data.cameraPitch = root["camera"].value("pitch", data.cameraPitch);
        }
    } catch (const json::exception&) {
        return check.Fail("", "has a name, world, script or camera of the wrong type");
    }
    if (!data.script.empty() && data.script != "world1") {
        return check.Fail("", "names an unknown script \"" + data.script + "\"");
    }
    static const std::set<std::string> kCommon{"kind", "id", "group"};
    std::map<std::string, size_t> ids;
    const json& list = root["entries"];
    for (size_t i = 0; i < list.size(); ++i) {
        const json& e = list[i];
        const std::string where = EntryWhere(i, e);
        if (!e.is_object() || !e.contains("kind") || !e["kind"].is_string()) {
            return check.Fail(where, "needs a \"kind\"");
        }
        const std::string kind = e["kind"].get<std::string>();
        const LevelKind* declared = LevelKinds::Find(kind);
        if (declared == nullptr) {
            return check.Fail(where, "unknown kind \"" + kind + "\"");
        }
        // CheckObject passes these two names unseen, and the value() calls further down would
        // throw on another type outside the try block.
        for (const char* textField : {"id", "group"}) {
            if (e.contains(textField) && !e[textField].is_string()) {
                return check.Fail(where, std::string("field \"") + textField + "\" must be a text");
            }
        }
        std::string problem = CheckObject(declared->fields, e, "", kCommon);
        if (!problem.empty()) {
            return check.Fail(where, problem);
        }
        LevelEntry entry;
        entry.index = static_cast<int>(i);
        entry.kind = kind;
        entry.id = e.value("id", std::string());
        entry.group = e.value("group", std::string());
        entry.fields = e;
        if (e.contains("at")) {
            entry.at = entry.Point("at", {});
        }
        // emplace leaves the map alone when the id is taken, so ids still holds the first user's
        // position for the message.
        if (!entry.id.empty() && !ids.emplace(entry.id, i).second) {
            return check.Fail(where, "id \"" + entry.id + "\" is already used by entry " +
                                         std::to_string(ids[entry.id] + 1));
        }
        data.entries.push_back(std::move(entry));
    }
    const TaskData tasks;
    // References wait until all entries are stored, since one may name an entry further down the
    // list. During this pass entries does not grow, so the pointers from FindById stay valid.
    for (const LevelEntry& entry : data.entries) {
        const std::string where = EntryWhere(static_cast<size_t>(entry.index), entry.fields);
        std::vector<RefUse> refs;
        CollectRefs(LevelKinds::Find(entry.kind)->fields, entry.fields, "", refs);
        // The group is a common field rather than one taken from the kind's declaration, so it is
        // added by hand; it must name an entry of kind "group".
        if (!entry.group.empty()) {
            refs.push_back({"group", entry.group, "group"});
        }
        for (const RefUse& ref : refs) {
            const LevelEntry* target = data.FindById(ref.target);
            if (target == nullptr) {
                return check.Fail(
                    where, "field \"" + ref.field + "\" names no entry \"" + ref.target + "\"");
            }
            if (!KindAllowed(ref.kinds, target->kind)) {
                return check.Fail(where, "field \"" + ref.field + "\" names \"" + ref.target +
                                             "\", a " + target->kind + ", not a " + ref.kinds);
            }
        }
        const std::string problem = MissingTask(entry, data.world, tasks);
        if (!problem.empty()) {
            return check.Fail(where, problem);
        }
    }
    LoadResult result;
    result.data = std::move(data);
    return result;
}

const LevelEntry* LevelData::FindById(const std::string& id) const {
    for (const LevelEntry& e : entries) {
        // Entries without an id hold an empty one, so an empty search would otherwise match the
        // first of them.
        if (!id.empty() && e.id == id) {
            return &e;
        }
    }
    return nullptr;
}

// The pointers lead into entries, in file order; they go stale when entries is changed or the
// LevelData is destroyed.
std::vector<const LevelEntry*> LevelData::OfKind(const std::string& kind) const {
    std::vector<const LevelEntry*> out;
    for (const LevelEntry& e : entries) {
        if (e.kind == kind) {
            out.push_back(&e);
        }
    }
    return out;
}
