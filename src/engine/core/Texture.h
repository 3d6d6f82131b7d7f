// A picture by resource path. The renderer draws it by name (pictures are made by our code
// or packed with the build); the game only needs its identity and size.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace engine
