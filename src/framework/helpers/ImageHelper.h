// Loads the game's packaged pictures by resource path, whichever slash the path was written with.
#pragma once

#include <string>

#include "engine/core/Texture.h"

class ImageHelper {
public:
    // The texture at the path, or null when there is none.
    static engine::TextureRef LoadTexture(const std::string& assetPath);
    static void LoadTexture(const std::string& assetPath, engine::TextureRef& texture);
};
