/*
 * Stores builder functions by path in the current EngineState, so each state has its own table.
 * Registering a path again replaces its builder.
 */
#include "engine/core/PrefabRegistry.h"

#include "engine/core/EngineState.h"

namespace engine {

std::map<std::string, PrefabRegistry::Builder>& PrefabRegistry::Table() {
    return EngineState::Current().prefabs.builders;
}

void PrefabRegistry::Register(const std::string& path, Builder builder) {
    Table()[path] = std::move(builder);
}

bool PrefabRegistry::Has(const std::string& path) {
    return Table().count(path) > 0;
}

// The pointer leads into the map: registering other paths leaves it valid, Clear does not.
const PrefabRegistry::Builder* PrefabRegistry::Find(const std::string& path) {
    auto it = Table().find(path);
    return it == Table().end() ? nullptr : &it->second;
}

void PrefabRegistry::Clear() {
    Table().clear();
}

}  // namespace engine
