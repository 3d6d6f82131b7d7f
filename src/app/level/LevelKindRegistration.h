// A level-entry kind added while the program runs, in one registration: its declaration
// (fields with defaults, maze look, way for the walkthrough bot, description) and how the
// game builds it. While the registration lives, the loader accepts the kind, the level
// builder builds it, the maze builder draws it and the format description lists it; when it
// ends they all forget it again.
#pragma once

#include <string>

#include "app/level/LevelKindBuild.h"
#include "level/data/LevelKind.h"

class LevelKindRegistration {
public:
    // Throws std::logic_error when a kind of that name is already declared.
    LevelKindRegistration(LevelKind kind, LevelKindBuild build);
    ~LevelKindRegistration();
    LevelKindRegistration(const LevelKindRegistration&) = delete;
    LevelKindRegistration& operator=(const LevelKindRegistration&) = delete;

private:
    std::string _name;
};
