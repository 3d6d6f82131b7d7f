// Lays out the world map (scene 3): friend portraits, the level point strip, the play and
// reset buttons, the friend card, the reset panel and the rating request.
#pragma once

#include <string>

namespace engine {
class Scene;
}

class MapSceneBuilder {
public:
    // The app's store page for the rating request; empty: rating only records the rating.
    static inline std::string StoreUrl;

    static void Build(engine::Scene& scene);
};
