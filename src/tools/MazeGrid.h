// The maze builder's grid arithmetic: exit letters and their ground-plane vectors, turning a
// piece's exits, and the road entries that lay one grid cell of road in the level file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

class MazeGrid {
public:
    using Json = nlohmann::ordered_json;

    // One cursor step, and the width of the road a cell lays in the level.
    static constexpr float kStep = 2.0f;
    // Pieces lay roads as wide as the town's streets.
    static constexpr float kRoadWidth = 4.0f;

    // 'U' (-x), 'R' (+z), 'D' (+x), 'L' (-z) as (x, z).
    static glm::vec2 Vector(char exit);
    // Exits in the order U R D L, whatever order `exits` lists them in.
    static std::string Sorted(const std::string& exits);
    // The exits after turning by `yaw` degrees about the vertical axis.
    static std::string Turned(const std::string& exits, float yaw);

    // A number as the file writes it: whole numbers without a fraction.
    static Json Number(float value);
    static Json Point(glm::vec2 at);
    static std::optional<glm::vec2> PointOf(const Json& value);

    // The road entries of a cell at `at` whose road leads out through `exits`: one straight
    // piece for each pair of opposite exits, one half piece for each exit left over.
    static std::vector<Json> CellRoads(glm::vec2 at, const std::string& exits);
    // The cell and exits a road entry lays when it is one of CellRoads' pieces.
    struct CellRoad {
        glm::vec2 at{0.0f};
        std::string exits;
    };
    static std::optional<CellRoad> CellRoadOf(const Json& entry);

    // The exits through which a road of `entries` really leads on from `at` into the next cell
    // (a piece's own stub inside its cell leads nowhere), in the order U R D L.
    static std::string OpenExits(const Json& entries, glm::vec2 at);
    // The letter of the direction name "up", "right", "down" or "left"; '\0' for any other.
    static char LetterOfName(const std::string& name);
    static const char* NameOfLetter(char exit);
};
