// Lays out the level's interface on the 768 x 1280 working size (HUD, task and dialog
// windows, inventory, quest log, intro, tutorial, pause, controls, win and lose panels, the
// darkening overlay and the loading picture), the HUD anchored to the screen's edges and the
// windows centred, binds every button, and plugs it into the level controller and its quest
// script.
#pragma once

namespace engine {
class Scene;
}
class LevelContoller;
class LevelUiHub;

class LevelUiBuilder {
public:
    // Call inside the scene's build batch, before the controller wakes. withTutorial: the
    // level has tutorial points and so a tutorial panel.
    static LevelUiHub& Build(engine::Scene& scene, LevelContoller& controller,
                             bool withTutorial = true);
};
