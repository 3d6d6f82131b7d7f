// Lays out the level's interface on the 768 x 1280 working size (HUD, task and dialog
// windows, inventory, quest log, intro, tutorial, pause, controls, win and lose panels, the
// darkening overlay and the loading picture), the HUD anchored to the screen's edges and the
// windows centred, binds every button, subscribes each part to the level's events and plugs
// the HUD into the quest script.
#pragma once

#include "ui/level/LevelUiPanels.h"

namespace engine {
class Scene;
}
class ILevelActions;

class LevelUiBuilder {
public:
    // Call inside the scene's build batch, before the controller wakes. withTutorial: the
    // level has tutorial points and so a tutorial panel.
    static LevelUiPanels Build(engine::Scene& scene, ILevelActions& level,
                               bool withTutorial = true);
};
