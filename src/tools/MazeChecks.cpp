/*
 * Turns the JSON of a level into a list of findings. Run first lets LevelData parse the whole
 * level and notes a refusal, then hands the entries to a Checker even if the parse failed, so
 * design faults show up beside a loading error. Findings come in that order: the loader's, those
 * about heroes and keys, then the rest entry by entry. Entries are addressed by their index in the
 * level throughout.
 */
#include "tools/MazeChecks.h"

#include <cmath>
#include <set>
#include <sstream>

#include <glm/glm.hpp>

#include "level/data/LevelData.h"
#include "tools/MazeGrid.h"

namespace {

using Json = nlohmann::ordered_json;
using Finding = MazeChecks::Finding;

// The decoration meshes that Inside treats as buildings. A new building mesh has to be added here,
// or entries inside it go unreported.
const std::set<std::string> kBuildings{"house", "farm", "mill", "market", "battalion", "cityhall"};

// An entry that is no object gets the empty kind, which equals none of the kinds the checks
// compare with.
std::string Kind(const Json& e) {
    return e.is_object() ? e.value("kind", "") : std::string();
}

// The number shown counts from 1 and is the place in the whole level, not among entries of the
// same kind: a coin without an id at index 2 reads "coin #3".
std::string NameOf(const Json& e, std::size_t index) {
    const std::string id = e.is_object() ? e.value("id", "") : std::string();
    return id.empty() ? Kind(e) + " #" + std::to_string(index + 1) : id;
}

// A missing or unreadable place becomes the origin, so a finding still has a point for the cursor
// to go to.
glm::vec2 At(const Json& e) {
    return MazeGrid::PointOf(e.is_object() && e.contains("at") ? e["at"] : Json())
        .value_or(glm::vec2(0.0f));
}

// Keeps a reference to the entries, so the JSON has to outlive the checker. Run moves the findings
// out, which makes a checker good for one run.
class Checker {
public:
    explicit Checker(const Json& entries) : _entries(entries) {}

    std::vector<Finding> Run() {
        Heroes();
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            const Json& e = _entries[i];
            Exits(e, i);
            Links(e, i);
            Spacing(e, i);
            Inside(e, i);
        }
        return std::move(_found);
    }

private:
    void Report(const Json& e, std::size_t i, std::string problem) {
        _found.push_back({i, NameOf(e, i), At(e), std::move(problem)});
    }

    void Heroes() {
        int heroes = 0;
        int keys = 0;
        for (const Json& e : _entries) {
            heroes += Kind(e) == "hero" ? 1 : 0;
            keys += Kind(e) == "key" ? 1 : 0;
        }
        if (heroes == 0) {
            // The index one past the last entry stands for the level as a whole, since no single
            // entry can be blamed.
            _found.push_back({_entries.size(), "level", glm::vec2(0.0f), "has no hero"});
        }
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            // With 2 keys in the level each exit is reported, with 3 or more none is.
            if (Kind(_entries[i]) == "exit" && keys < MazeChecks::kKeysToOpen) {
                Report(_entries[i], i,
                       "never opens: it needs 3 keys and the level has " + std::to_string(keys));
            }
        }
    }

    // A hero sent along an exit that no road follows runs off into empty space.
    void Exits(const Json& e, std::size_t i) {
        if ((Kind(e) != "checkpoint" && Kind(e) != "hero") || !e.contains("exits") ||
            !e["exits"].is_string()) {
            return;
        }
        // The letters of the exits that roads offer at this spot. Each letter the entry lists that
        // is missing here makes one finding, so an entry with two stray exits is reported twice.
        const std::string open = MazeGrid::OpenExits(_entries, At(e));
        for (char c : e["exits"].get<std::string>()) {
            if (open.find(c) == std::string::npos) {
                Report(e, i,
                       std::string("exit ") + MazeGrid::NameOfLetter(c) +
                           " leads off the road into nowhere");
            }
        }
    }

    // Whether some entry's "doors" or "pads" list holds a link whose `field` equals `id`. The kind
    // of the entry that owns the list is not looked at.
    bool Named(const std::string& field, const std::string& id) const {
        for (const Json& e : _entries) {
            for (const char* list : {"doors", "pads"}) {
                if (!e.contains(list) || !e[list].is_array()) {
                    continue;
                }
                for (const Json& link : e[list]) {
                    if (link.is_object() && link.value(field, "") == id) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    void Links(const Json& e, std::size_t i) {
        const std::string kind = Kind(e);
        const std::string id = e.value("id", "");
        // A missing list, a value of another type and a list without items all count as not
        // linked.
        auto empty = [&](const char* list) {
            return !e.contains(list) || !e[list].is_array() || e[list].empty();
        };
        if (kind == "groundButton" && empty("doors")) {
            Report(e, i, "is linked to no door");
        } else if (kind == "jumpButton" && empty("pads")) {
            Report(e, i, "is linked to no jump pad");
        } else if (kind == "jumpPad" && e.value("dir", "") == "idle" && !Named("pad", id)) {
            Report(e, i, "stands idle and no button turns it");
        } else if (kind == "door") {
            // The empty id is settled before the search, because a link without a "door" field
            // also reads as the empty string and would match it.
            if (id.empty() || !Named("door", id)) {
                Report(e, i, "is opened by no button");
            }
            Trapped(e, i);
        }
    }

    // While the door is shut a hero at one of its checkpoints must have a way back.
    void Trapped(const Json& door, std::size_t i) {
        if (!door.contains("links") || !door["links"].is_array()) {
            return;
        }
        for (const Json& link : door["links"]) {
            const std::string stop = link.is_object() ? link.value("checkpoint", "") : "";
            for (const Json& e : _entries) {
                // A checkpoint without exits of its own leaves the hero no other way on while the
                // door is shut.
                if (Kind(e) == "checkpoint" && e.value("id", "") == stop &&
                    e.value("exits", "").empty()) {
                    Report(door, i, "traps a hero at " + stop + " while it is shut");
                }
            }
        }
    }

    void Spacing(const Json& e, std::size_t i) {
        if (Kind(e) != "checkpoint") {
            return;
        }
        // Going up to `i` compares each pair once and reports it on the later entry. Checkpoints
        // at [0, 0] and [3, 0] are 3 apart and get a finding; exactly 4 apart passes.
        for (std::size_t j = 0; j < i; ++j) {
            const float apart = glm::distance(At(_entries[j]), At(e));
            if (Kind(_entries[j]) == "checkpoint" && apart < MazeChecks::kCheckpointSpacing) {
                Report(e, i,
                       "is " + MazeGrid::Number(apart).dump() + " units from " +
                           NameOf(_entries[j], j) + ", closer than 4");
            }
        }
    }

    void Inside(const Json& e, std::size_t i) {
        // An entry without a place would be taken for one at the origin, and decorations may
        // overlap each other, so both are left out.
        if (!e.contains("at") || Kind(e) == "decoration") {
            return;
        }
        const glm::vec2 at = At(e);
        for (std::size_t j = 0; j < _entries.size(); ++j) {
            const Json& house = _entries[j];
            if (Kind(house) != "decoration" || !kBuildings.count(house.value("mesh", ""))) {
                continue;
            }
            // "size" is the full width and depth, halved here to measure from the centre; without
            // it the house counts as 1 by 1.
            const glm::vec2 half =
                MazeGrid::PointOf(house.contains("size") ? house["size"] : Json())
                    .value_or(glm::vec2(1.0f)) *
                0.5f;
            const glm::vec2 off = glm::abs(at - At(house));
            // Both distances have to be strictly smaller, so an entry on the wall line is not
            // inside. For a house at [10, 10] of size [4, 6], the point [11, 12] is inside and
            // [12, 10] is not.
            if (off.x < half.x && off.y < half.y) {
                Report(e, i, "stands inside " + NameOf(house, j));
            }
        }
    }

    const Json& _entries;
    std::vector<Finding> _found;
};

}  // namespace

std::vector<Finding> MazeChecks::Run(const Json& root, const std::string& fileName) {
    // Both branches give a temporary whose life the reference extends to the end of the function,
    // so the Checker below may refer to it.
    const Json& entries = root.contains("entries") ? root["entries"] : Json::array();
    std::vector<Finding> found;
    // The loader's own refusal comes first: the level will not load until it is mended.
    const auto loaded = LevelData::Parse(root.dump(), fileName);
    if (!loaded) {
        // The entry number is read from the loader's message: "entry 5" gives 5 and so index 4,
        // the 6 skipping "entry " itself. Without a number the result is 0 and the finding goes to
        // the level as a whole.
        const std::size_t mark = loaded.error.find("entry ");
        const std::size_t number = mark != std::string::npos
                                       ? std::strtoul(loaded.error.c_str() + mark + 6, nullptr, 10)
                                       : 0;
        const std::size_t index = number > 0 ? number - 1 : entries.size();
        const Json none;
        const Json& e = index < entries.size() ? entries[index] : none;
        found.push_back({index, index < entries.size() ? NameOf(e, index) : "level", At(e),
                         "will not load: " + loaded.error});
    }
    for (Finding& f : Checker(entries).Run()) {
        found.push_back(std::move(f));
    }
    return found;
}

std::string MazeChecks::Describe(const Finding& f) {
    auto number = [](float v) {
        std::ostringstream out;
        out << std::round(v * 10.0f) / 10.0f;
        return out.str();
    };
    return f.entry + " at [" + number(f.at.x) + ", " + number(f.at.y) + "] " + f.problem;
}
