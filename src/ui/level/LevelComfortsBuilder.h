// Adds the level's comforts to its built interface: the "Saved" note, the pointer to the next
// task point and the captions of meaningful sounds on the HUD, its layout for either hand, the
// phone's pulses, the question before Restart or Exit loses progress, the settings reached from
// the pause panel and the lose panel's line on what was kept.
#pragma once

namespace engine {
class GameObject;
}
class ILevelActions;
struct LevelUiPanels;
class UiFactory;

class LevelComfortsBuilder {
public:
    // `hud` and `panels` are the level's HUD and panel canvases; the pause and lose panels
    // must be built already.
    static void Build(UiFactory& f, engine::GameObject& hud, engine::GameObject& panels,
                      const LevelUiPanels& built, ILevelActions& level);
};
