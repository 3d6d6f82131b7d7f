// Packaged resources by path ("Images/LoadingScreen"): the pictures the build carries.
// Backends and the app register what exists; the game loads by path.
#pragma once

#include <map>
#include <string>

#include "engine/core/Texture.h"

namespace engine {

class Resources {
public:
    static void RegisterTexture(const std::string& path, int width, int height);
    // The texture at `path`, or null when nothing (or nothing picture-like) is there.
    static TextureRef LoadTexture(const std::string& path);
    static void Clear();

private:
    static std::map<std::string, TextureRef>& Textures();
};

}  // namespace engine
