// The maze builder's palette: one tool for every kind the level format has, walked from the
// kinds' registry, each with the name a designer reads and its group (roads, objects, people,
// hazards). Kinds the builder lays as pieces bring their pieces; every other kind is placed
// as an entry with its required fields filled in from the level.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

class ObjectBuilderScript;

class MazePalette {
public:
    struct Tool {
        std::string group;
        std::string name;
        // The level kind the tool places.
        std::string kind;
        // The builder's operation for a piece; null: the kind's entry, placed as it is declared.
        void (ObjectBuilderScript::*place)() = nullptr;
    };

    // A tool's icon: a picture of the game's (the coin, the key, the clock...) or, for a kind
    // without one, a disc in its group's colour.
    struct Icon {
        std::string sprite;
        glm::vec4 color{1.0f};
    };
    static Icon IconOf(const Tool& tool);

    // Every tool, group by group in the order of Groups(), each group in the kinds' order.
    static std::vector<Tool> Tools();
    static const std::vector<std::string>& Groups();
};
