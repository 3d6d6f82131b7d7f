/*
 * Ties a kind's declaration and build step to one object's lifetime, adding them in order and
 * removing them in reverse.
 */
#include "app/level/LevelKindRegistration.h"

#include <utility>

#include "app/level/LevelBuilder.h"
#include "level/data/LevelKinds.h"

LevelKindRegistration::LevelKindRegistration(LevelKind kind, LevelKindBuild build)
    : _name(kind.name) {
    // If this throws, no step is added and the destructor does not run, so the existing kind
    // stays.
    LevelKinds::Add(std::move(kind));
    LevelBuilder::AddStep(_name, std::move(build));
}

LevelKindRegistration::~LevelKindRegistration() {
    LevelBuilder::RemoveStep(_name);
    LevelKinds::Remove(_name);
}
