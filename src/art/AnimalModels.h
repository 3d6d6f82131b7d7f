// The farm's animals as figures of their own, drawn at the characters' size so they read
// beside the townspeople: the cow, the sheep and the chicken. Each stands on y = 0 facing +z.
#pragma once

#include <string>
#include <vector>

namespace engine {
class AssetRegistry;
}

namespace art {

class AnimalModels {
public:
    // Adds "cow", "sheep" and "chicken".
    static void AddTo(engine::AssetRegistry& assets);
    static std::vector<std::string> Names();
};

}  // namespace art
