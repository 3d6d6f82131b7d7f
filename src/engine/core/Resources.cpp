/*
 * Keeps texture records, a path and a size each, in the current EngineState and hands them out as
 * shared references.
 */
#include "engine/core/Resources.h"

#include "engine/core/EngineState.h"

namespace engine {

std::map<std::string, TextureRef>& Resources::Textures() {
    return EngineState::Current().resources.textures;
}

// Registering a path again replaces the entry; references already handed out keep the old record.
void Resources::RegisterTexture(const std::string& path, int width, int height) {
    Textures()[path] = std::make_shared<const Texture>(Texture{path, width, height});
}

TextureRef Resources::LoadTexture(const std::string& path) {
    auto it = Textures().find(path);
    return it == Textures().end() ? nullptr : it->second;
}

void Resources::Clear() {
    Textures().clear();
}

}  // namespace engine
