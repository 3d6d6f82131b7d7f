// Lays out the world map (scene 3): friend portraits, the level point strip, the play and
// reset buttons, the friend card, the reset panel and the rating request (to the store page
// the game state's rating names; none: rating only records the rating).
#pragma once

namespace engine {
class Scene;
}

class MapSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};
