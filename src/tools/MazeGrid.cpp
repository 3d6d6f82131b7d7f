/*
 * Translates between exit letters, directions on the ground plane and the JSON road entries of a
 * level. CellRoads writes a cell's exits as roads, CellRoadOf reads one such road back, and
 * OpenExits finds from the level's entries which sides of a cell lead on. All of them rest on the
 * one letter-to-vector table in Vector, and nothing here keeps state between calls.
 */
#include "tools/MazeGrid.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Rotation.h"

namespace {

// Sorted and OpenExits write letters in this order, so equal sets of exits compare equal as
// strings.
constexpr const char* kOrder = "URDL";

// Inverse of Vector within 0.01; a zero, diagonal or longer vector matches no letter and gives
// '\0'.
char LetterOf(glm::vec2 v) {
    for (const char* c = kOrder; *c != '\0'; ++c) {
        if (glm::length(MazeGrid::Vector(*c) - v) < 0.01f) {
            return *c;
        }
    }
    return '\0';
}

// Whether `p` lies on the middle line of the road entry `road`.
bool OnRoad(const MazeGrid::Json& road, glm::vec2 p) {
    // A missing end becomes a null value, which PointOf turns down, so an incomplete road covers
    // nothing.
    const auto from = MazeGrid::PointOf(road.contains("from") ? road["from"] : MazeGrid::Json());
    const auto to = MazeGrid::PointOf(road.contains("to") ? road["to"] : MazeGrid::Json());
    if (!from || !to) {
        return false;
    }
    const glm::vec2 span = *to - *from;
    const float length = glm::length(span);
    // A road without length has no direction to divide out, so it counts as a disc of radius 0.5.
    if (length < 1.0e-4f) {
        return glm::length(p - *from) < 0.5f;
    }
    const glm::vec2 along = span / length;
    const float t = glm::dot(p - *from, along);
    const glm::vec2 off = p - (*from + along * t);
    // The small slack lets both end points count; the sideways reach is 0.5 whatever the entry's
    // width.
    return t > -0.01f && t < length + 0.01f && glm::length(off) < 0.5f;
}

}  // namespace

// Up is minus x and Right is plus on the second axis; an unknown letter gives no movement.
glm::vec2 MazeGrid::Vector(char exit) {
    switch (exit) {
        case 'U':
            return {-1.0f, 0.0f};
        case 'R':
            return {0.0f, 1.0f};
        case 'D':
            return {1.0f, 0.0f};
        case 'L':
            return {0.0f, -1.0f};
        default:
            return {0.0f, 0.0f};
    }
}

// Drops repeated and unknown letters: "LUU" becomes "UL".
std::string MazeGrid::Sorted(const std::string& exits) {
    std::string out;
    for (const char* c = kOrder; *c != '\0'; ++c) {
        if (exits.find(*c) != std::string::npos) {
            out += *c;
        }
    }
    return out;
}

std::string MazeGrid::Turned(const std::string& exits, float yaw) {
    const glm::quat turn = engine::Rotation::Euler(0.0f, yaw, 0.0f);
    std::string out;
    for (char c : exits) {
        const glm::vec2 v = Vector(c);
        // The plane's second coordinate is z in space, hence the swap here and back below.
        const glm::vec3 t = turn * glm::vec3(v.x, 0.0f, v.y);
        // Rounding removes the float error of a quarter turn; a vector that then fits no letter
        // adds '\0', which Sorted drops.
        out += LetterOf({std::round(t.x), std::round(t.z)});
    }
    return Sorted(out);
}

MazeGrid::Json MazeGrid::Number(float value) {
    // Whole values are stored as integers, 2 rather than 2.0; the bound keeps the cast within a
    // 32-bit long.
    if (std::abs(value) < 1.0e9f && value == std::round(value)) {
        return static_cast<long>(value);
    }
    return static_cast<double>(value);
}

MazeGrid::Json MazeGrid::Point(glm::vec2 at) {
    return Json::array({Number(at.x), Number(at.y)});
}

std::optional<glm::vec2> MazeGrid::PointOf(const Json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        return std::nullopt;
    }
    return glm::vec2(value[0].get<float>(), value[1].get<float>());
}

std::vector<MazeGrid::Json> MazeGrid::CellRoads(glm::vec2 at, const std::string& exits) {
    const float half = kStep * 0.5f;
    auto road = [&](glm::vec2 from, glm::vec2 to) {
        return Json{{"kind", "road"},
                    {"from", Point(from)},
                    {"to", Point(to)},
                    {"width", Number(kRoadWidth)}};
    };
    std::vector<Json> out;
    // Opposite exits share one road from edge to edge, a lone exit gets half a road from the
    // centre: "URD" gives an Up-Down road and a half road to the Right.
    for (const std::string pair : {"UD", "LR"}) {
        const bool first = exits.find(pair[0]) != std::string::npos;
        const bool second = exits.find(pair[1]) != std::string::npos;
        if (first && second) {
            out.push_back(road(at + Vector(pair[0]) * half, at + Vector(pair[1]) * half));
        } else if (first || second) {
            out.push_back(road(at, at + Vector(first ? pair[0] : pair[1]) * half));
        }
    }
    return out;
}

std::optional<MazeGrid::CellRoad> MazeGrid::CellRoadOf(const Json& entry) {
    // The exact width match limits this to roads as wide as those CellRoads makes.
    if (!entry.is_object() || !entry.contains("kind") || entry["kind"] != "road" ||
        !entry.contains("width") || !entry["width"].is_number() ||
        entry["width"].get<float>() != kRoadWidth) {
        return std::nullopt;
    }
    const auto from = PointOf(entry.contains("from") ? entry["from"] : Json());
    const auto to = PointOf(entry.contains("to") ? entry["to"] : Json());
    if (!from || !to) {
        return std::nullopt;
    }
    const glm::vec2 step = *to - *from;
    const float half = kStep * 0.5f;
    // Half a step long: the road must start at the cell's centre, as CellRoads writes it, since
    // `from` is returned as the centre.
    if (const char exit = LetterOf(step / half); exit != '\0') {
        return CellRoad{*from, std::string(1, exit)};
    }
    // A full step long: running from the Up edge to the Down edge gives far 'D' and near 'U', so
    // "UD" around the midpoint.
    const char far = LetterOf(step / kStep);
    const char near = LetterOf(-step / kStep);
    if (far != '\0' && near != '\0') {
        return CellRoad{(*from + *to) * 0.5f, Sorted(std::string{far, near})};
    }
    return std::nullopt;
}

std::string MazeGrid::OpenExits(const Json& entries, glm::vec2 at) {
    std::string open;
    for (const char* c = kOrder; *c != '\0'; ++c) {
        // A road leads on when it covers a point past this cell's edge, in the next cell.
        const glm::vec2 beyond = at + Vector(*c) * (kStep * 0.75f);
        const bool road = std::any_of(entries.begin(), entries.end(), [&](const Json& e) {
            // The object test must come first, because value() throws on anything else.
            return e.is_object() && e.value("kind", "") == "road" && OnRoad(e, beyond);
        });
        if (road) {
            open += *c;
        }
    }
    return open;
}

// Searches through NameOfLetter, so both directions agree; "idle" and unknown names give '\0'.
char MazeGrid::LetterOfName(const std::string& name) {
    for (const char* c = kOrder; *c != '\0'; ++c) {
        if (name == NameOfLetter(*c)) {
            return *c;
        }
    }
    return '\0';
}

const char* MazeGrid::NameOfLetter(char exit) {
    switch (exit) {
        case 'U':
            return "up";
        case 'R':
            return "right";
        case 'D':
            return "down";
        case 'L':
            return "left";
        default:
            return "idle";
    }
}
