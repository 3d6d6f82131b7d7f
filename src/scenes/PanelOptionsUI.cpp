/*
 * Connects the options panel's switches and sliders to the stored settings. A tap writes the
 * setting first and then sets the switch from the stored value, so the panel shows what is really
 * in force. Music changes go on to MainController, which owns the music source. The progress reset
 * is unlocked by three confirmation switches.
 */
#include "scenes/PanelOptionsUI.h"

#include "engine/core/GameObject.h"
#include "framework/scene/RequiredRefs.h"
#include "scenes/MainController.h"
#include "state/ComfortSettings.h"
#include "state/RuvaLife.h"
#include "ui/widgets/PanelSettingsUI.h"
#include "ui/widgets/SliderUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"
#include "ui/widgets/UiLabels.h"

namespace {

void Invert(ToggleImageButtonUI* toggle) {
    toggle->SetValue(!toggle->IsOn());
}

}  // namespace

// The two sliders and the settings panel are not listed; they may be absent and are tested for
// null where they are used.
void PanelOptionsUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(TitleBackText, "TitleBackText")
        .Need(TitleText, "TitleText")
        .Need(SoundBtn, "SoundBtn")
        .Need(MusicBtn, "MusicBtn")
        .Need(ResetBtn, "ResetBtn")
        .Need(Check1Btn, "Check1Btn")
        .Need(Check2Btn, "Check2Btn")
        .Need(Check3Btn, "Check3Btn")
        .Need(ControlDynamicBtn, "ControlDynamicBtn")
        .Need(ControlStopperBtn, "ControlStopperBtn")
        .Need(DescResetText, "DescResetText")
        .Need(MainController, "MainController");
}

// Loads the stored settings into the controls and clears the confirmations. MainController calls
// it once from Start, not at each opening.
void PanelOptionsUI::Init() {
    SoundBtn->SetValue(RuvaLife::SoundEnabled());
    MusicBtn->SetValue(RuvaLife::MusicEnabled());
    if (SoundSlider != nullptr) {
        SoundSlider->SetValue(ComfortSettings::SoundVolume());
    }
    if (MusicSlider != nullptr) {
        MusicSlider->SetValue(ComfortSettings::MusicVolume());
    }
    Check1Btn->SetValue(false);
    Check2Btn->SetValue(false);
    Check3Btn->SetValue(false);
    ResetBtn->SetValue(false);
    ShowControlType();
}

void PanelOptionsUI::OnUpdateLanguage() {
    SetLabels(TitleBackText, TitleText, RuvaLife::Text("options.title"));
    for (ToggleImageButtonUI* toggle : {SoundBtn, MusicBtn, ResetBtn, Check1Btn, Check2Btn,
                                        Check3Btn, ControlDynamicBtn, ControlStopperBtn}) {
        toggle->UpdateLanguage();
    }
    SetLabel(DescResetText, RuvaLife::Text("options.reset_desc"));
}

void PanelOptionsUI::ToggleSound() {
    RuvaLife::SetSound(!RuvaLife::SoundEnabled());
    // Reads the setting back instead of flipping the switch, so the two cannot drift apart.
    SoundBtn->SetValue(RuvaLife::SoundEnabled());
}

void PanelOptionsUI::ToggleMusic() {
    RuvaLife::SetMusic(!RuvaLife::MusicEnabled());
    MusicBtn->SetValue(RuvaLife::MusicEnabled());
    // InitMusic reads the stored setting, so it must come after SetMusic to start or stop the
    // music at once.
    MainController->InitMusic();
}

void PanelOptionsUI::SetSoundVolume(int percent) {
    ComfortSettings::SetSoundVolume(percent);
    // Storing the volume alone is not enough; this call follows so that the sound side takes it
    // up.
    RuvaLife::SetAudioSound();
}

void PanelOptionsUI::SetMusicVolume(int percent) {
    ComfortSettings::SetMusicVolume(percent);
    MainController->InitMusic();
}

// The options panel stays shown underneath, which is why the back key asks the settings first.
void PanelOptionsUI::ShowSettings() {
    if (Settings != nullptr) {
        Settings->Open();
    }
}

// Both switches are derived from the one stored control type, so at most one is lit: Dynamic gives
// on and off, Stopper off and on.
void PanelOptionsUI::ShowControlType() {
    ControlDynamicBtn->SetValue(RuvaLife::ControlType() == RuvaLife::ControlTypes::Dynamic);
    ControlStopperBtn->SetValue(RuvaLife::ControlType() == RuvaLife::ControlTypes::Stopper);
}

void PanelOptionsUI::SetControlDynamicOn() {
    // Tapping the lit choice does nothing; it can be left only by choosing the other one.
    if (ControlDynamicBtn->IsOn()) {
        return;
    }
    RuvaLife::SetControls(RuvaLife::ControlTypes::Dynamic);
    ShowControlType();
}

void PanelOptionsUI::SetControlStopperOn() {
    if (ControlStopperBtn->IsOn()) {
        return;
    }
    RuvaLife::SetControls(RuvaLife::ControlTypes::Stopper);
    ShowControlType();
}

// Each tap inverts the switch and recomputes the reset button, so taking back any one confirmation
// locks the reset again.
void PanelOptionsUI::SetCheck1On() {
    Invert(Check1Btn);
    DoResetEnable();
}

void PanelOptionsUI::SetCheck2On() {
    Invert(Check2Btn);
    DoResetEnable();
}

void PanelOptionsUI::SetCheck3On() {
    Invert(Check3Btn);
    DoResetEnable();
}

// The reset lights up only with all three on; on, on, off leaves it dark.
void PanelOptionsUI::DoResetEnable() {
    ResetBtn->SetValue(Check1Btn->IsOn() && Check2Btn->IsOn() && Check3Btn->IsOn());
}

// The button can be tapped while dark, so its value is tested here. After the reset no scene
// change is requested, unlike on the map's reset panel.
void PanelOptionsUI::ResetGame() {
    if (!ResetBtn->IsOn()) {
        return;
    }
    ResetBtn->gameObject().SetActive(false);
    RuvaLife::ResetGame();
}
