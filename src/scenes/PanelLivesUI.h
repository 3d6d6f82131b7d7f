// The world map's progress-reset panel: the reset lights up only after three confirmation
// switches are on, and restarts the game from the first story episode.
#pragma once

#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class ToggleImageButtonUI;

class PanelLivesUI : public ModalPanelUI {
public:
    engine::UiText* DescResetText = nullptr;
    ToggleImageButtonUI* ResetBtn = nullptr;
    ToggleImageButtonUI* Check1Btn = nullptr;
    ToggleImageButtonUI* Check2Btn = nullptr;
    ToggleImageButtonUI* Check3Btn = nullptr;

    void Init();
    // Every opening starts with all switches off.
    void PreShowInit();
    void SetCheck1On();
    void SetCheck2On();
    void SetCheck3On();
    void DoResetEnable();
    // Resets the progress and restarts the story, only while the reset switch is lit.
    void ResetGame();
};
