// The game's models by name, made by our code from simple shapes: the town's ground, buildings
// and things, and its people. Ground tiles are one unit square with their top at y = 0;
// everything else stands on y = 0 and faces +z.
#pragma once

namespace engine {
class AssetRegistry;
}

namespace art {

class MeshLibrary {
public:
    // Adds every model to `assets` under its name ("road", "cityhall", "hero", ...).
    static void AddTo(engine::AssetRegistry& assets);
};

}  // namespace art
