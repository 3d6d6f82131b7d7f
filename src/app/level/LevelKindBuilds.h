// How the game builds each of its own level-entry kinds into the level scene: one build step
// (LevelKindBuild) per kind, keyed by the kind's name as LevelKinds declares it. A test keeps
// every declared kind here.
#pragma once

#include <string>

#include "app/level/LevelKindBuild.h"

class LevelKindBuilds {
public:
    // The steps of the game's own kind `kind`, or null when it is none of them.
    static const LevelKindBuild* Of(const std::string& kind);
};
