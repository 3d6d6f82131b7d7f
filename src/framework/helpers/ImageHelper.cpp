/*
 * Replaces every backslash with a forward slash in a copy of the path, then asks the engine's
 * resources for that texture.
 */
#include "framework/helpers/ImageHelper.h"

#include <algorithm>

#include "engine/core/Resources.h"

engine::TextureRef ImageHelper::LoadTexture(const std::string& assetPath) {
    std::string path = assetPath;
    std::replace(path.begin(), path.end(), '\\', '/');
    return engine::Resources::LoadTexture(path);
}

void ImageHelper::LoadTexture(const std::string& assetPath, engine::TextureRef& texture) {
    texture = LoadTexture(assetPath);
}
