// The town's animals as figures of their own, drawn at the characters' size so they read
// beside the townspeople: the farm's cow, sheep and chicken, and the dung beetle that blocks a
// street. Each stands on y = 0 facing +z.
#pragma once

#include <string>
#include <vector>

namespace engine {
class AssetRegistry;
}

namespace art {

class AnimalModels {
public:
    // Adds "cow", "sheep", "chicken" and "beetle".
    static void AddTo(engine::AssetRegistry& assets);
    static std::vector<std::string> Names();
};

}  // namespace art
