// The texts of the level's interface, each chosen in the current language when it is asked
// for, and the captions of its buttons and notices in both languages.
#pragma once

#include <string>

#include "ui/widgets/Caption.h"

struct LevelUiTexts {
    // "out of time", "caught", "in a trap" for causes 1 to 3; "-" for any other.
    static std::string LoseCause(int cause);
    // The hint of tutorial step 1 to 6; "-" for any other.
    static std::string TutorialHint(int step);
    static std::string ControlsDynamic();
    static std::string ControlsStopper();

    static std::string PauseTitle();
    static std::string ControlsTitle();
    static std::string LoseTitle();
    static std::string WinTitle();
    static std::string InventoryTitle();
    static std::string QuestsTitle();

    // Button captions and notices drawn as language pictures.
    static const Caption kNext;
    static const Caption kContinue;
    static const Caption kRestart;
    static const Caption kExit;
    static const Caption kGotIt;
    static const Caption kDone;
    static const Caption kHurryUp;
    static const Caption kExitOpen;
    static const Caption kQuestCompleted;
};
