// The registry of level-entry kinds: every kind a level file may hold, each declared once
// (fields with their defaults, maze look, way for the bot, description). The loader checks
// entries against it, the level builder builds each kind it lists, the maze builder draws
// them by it and the format description is written from it. The game's own kinds are made
// on first use; a kind added at run time stays until its registration ends.
#pragma once

#include <list>
#include <string>

#include "level/data/LevelKind.h"

class LevelKinds {
public:
    // Every kind, in the order the format describes them.
    static const std::list<LevelKind>& All();
    // The kind named `name`, or null when no kind has that name.
    static const LevelKind* Find(const std::string& name);
    // The default kind `kind` declares for its field `field`; throws std::logic_error when
    // there is no such kind, field or default.
    static const nlohmann::json& Default(const std::string& kind, const std::string& field);
    // Adds `kind` after the others; throws std::logic_error when its name is taken. The
    // other kinds stay where they are, so what Find gave stays valid.
    static const LevelKind& Add(LevelKind kind);
    // Takes back the kind called `name` that Add added; throws std::logic_error for any
    // other name (the game's own kinds are never taken back).
    static void Remove(const std::string& name);
};
