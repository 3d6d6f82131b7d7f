// Lays out the main menu (scene 0): title, play, options, credits, language chooser, the
// options and credits panels, the menu music and the loading picture.
#pragma once

namespace engine {
class Scene;
}

class MenuSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};
