// Lays out the story scene (scene 1): the eight episode pages with their captions, the next
// button and the loading picture.
#pragma once

namespace engine {
class Scene;
}

class StorySceneBuilder {
public:
    static void Build(engine::Scene& scene);
};
