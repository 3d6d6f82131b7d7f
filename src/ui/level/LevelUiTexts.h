// The texts of the level's interface, each looked up in the current language when it is
// asked for.
#pragma once

#include <string>

struct LevelUiTexts {
    // "out of time", "caught", "in a trap" for causes 1 to 3; "-" for any other.
    static std::string LoseCause(int cause);
    // The hint of tutorial step 1 to 6; "-" for any other. With a keyboard at hand the hints
    // and the control texts name its keys.
    static std::string TutorialHint(int step);
    static std::string ControlsDynamic();
    static std::string ControlsStopper();
    // Every key the level reads, for the pause panel; empty without a keyboard.
    static std::string KeyList();

    static std::string PauseTitle();
    static std::string ControlsTitle();
    static std::string LoseTitle();
    static std::string WinTitle();
    static std::string InventoryTitle();
    static std::string QuestsTitle();
};
