// The main menu's options panel: sound and music switches, the control type, and the
// progress reset that lights up only after three confirmation switches are on.
// Its own scene references are all required (ListRequiredRefs); the backdrop may be absent.
#pragma once

#include "framework/scene/IRequiredRefs.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class MainController;
class ToggleImageButtonUI;

class PanelOptionsUI : public ModalPanelUI, public IRequiredRefs {
public:
    engine::UiText* TitleBackText = nullptr;
    engine::UiText* TitleText = nullptr;
    ToggleImageButtonUI* SoundBtn = nullptr;
    ToggleImageButtonUI* MusicBtn = nullptr;
    ToggleImageButtonUI* ResetBtn = nullptr;
    ToggleImageButtonUI* Check1Btn = nullptr;
    ToggleImageButtonUI* Check2Btn = nullptr;
    ToggleImageButtonUI* Check3Btn = nullptr;
    // The control-type radio pair: Dynamic and Stopper.
    ToggleImageButtonUI* ControlDynamicBtn = nullptr;
    ToggleImageButtonUI* ControlStopperBtn = nullptr;
    engine::UiText* DescResetText = nullptr;
    ::MainController* MainController = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    // Switch states from the settings; the reset and its confirmations start off.
    void Init();
    void OnUpdateLanguage();
    void ToggleSound();
    void ToggleMusic();
    void SetControlDynamicOn();
    void SetControlStopperOn();
    void SetCheck1On();
    void SetCheck2On();
    void SetCheck3On();
    void DoResetEnable();
    // Resets the progress only while the reset switch is lit.
    void ResetGame();

private:
    void ShowControlType();
};
