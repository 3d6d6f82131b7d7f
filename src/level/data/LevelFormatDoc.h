// The format description's table of level-entry kinds, written from the registry: each kind
// with its fields, their types, choices, notes and defaults, so that LevelFormat.md lists
// exactly what the loader accepts (a test holds the file to it).
#pragma once

#include <string>

#include "level/data/LevelKind.h"

class LevelFormatDoc {
public:
    // The Markdown table of every kind in LevelKinds, one row a kind.
    static std::string KindsTable();
    // The row of one kind: "| `name` | fields |".
    static std::string Row(const LevelKind& kind);
};
