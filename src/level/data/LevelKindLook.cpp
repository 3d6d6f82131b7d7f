/*
 * Picks the mesh for an entry, falling back to the default when the entry's field settles nothing.
 */
#include "level/data/LevelKindLook.h"

std::string LevelKindLook::MeshOf(const nlohmann::json& entry) const {
    if (meshField.empty() || !entry.contains(meshField)) {
        return mesh;
    }
    const nlohmann::json& value = entry[meshField];
    if (meshFor.empty()) {
        return value.is_string() ? value.get<std::string>() : mesh;
    }
    // Text is matched without its JSON quotes, other values as dumped: the number 2 becomes "2"
    // and finds "heroJack", while 1 is not listed for heroes and keeps the default.
    const auto found = meshFor.find(value.is_string() ? value.get<std::string>() : value.dump());
    return found != meshFor.end() ? found->second : mesh;
}
