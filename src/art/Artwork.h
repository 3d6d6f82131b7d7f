// All of the game's art in one call: its pictures, story pages, models, poses and sounds,
// added to the registry the program hands to its renderer and mixer.
#pragma once

namespace engine {
class AssetRegistry;
}

namespace art {

class Artwork {
public:
    static void AddTo(engine::AssetRegistry& assets);
};

}  // namespace art
