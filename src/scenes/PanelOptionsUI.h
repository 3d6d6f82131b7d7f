// The main menu's options panel: sound and music switches with their volume sliders, the
// control type, the way to the other settings, and the progress reset that lights up only
// after three confirmation switches are on.
// Its listed scene references are required (ListRequiredRefs); the backdrop, the sliders and
// the settings panel may be absent.
#pragma once

#include "framework/scene/IRequiredRefs.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class MainController;
class PanelSettingsUI;
class SliderUI;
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
    SliderUI* SoundSlider = nullptr;
    SliderUI* MusicSlider = nullptr;
    PanelSettingsUI* Settings = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    // Switch states from the settings; the reset and its confirmations start off.
    void Init();
    void OnUpdateLanguage();
    void ToggleSound();
    void ToggleMusic();
    // Volumes in percent, stored and heard at once.
    void SetSoundVolume(int percent);
    void SetMusicVolume(int percent);
    void ShowSettings();
    void SetControlDynamicOn();
    void SetControlStopperOn();
    void SetCheck1On();
    void SetCheck2On();
    void SetCheck3On();
    void DoResetEnable();
    // Resets the progress only while the reset switch is lit.
    void ResetGame();
    // The radio pair from the stored control type (changed here or in the settings).
    void ShowControlType();
};
