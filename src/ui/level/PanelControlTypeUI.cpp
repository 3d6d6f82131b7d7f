/*
 * Fills and drives the pair of switches that pick the control type. When the level starts, the
 * panel keeps a pointer to it, writes its labels and copies the stored type onto the switches;
 * from then on a press changes the pair and the stored type together. ClosePanel leaves the hiding
 * to the level, while TryCloseAnyPanel tells the level first and then hides the panel itself.
 */
#include "ui/level/PanelControlTypeUI.h"

#include <utility>

#include "framework/scene/RequiredRefs.h"
#include "level/ILevelActions.h"
#include "state/RuvaLife.h"
#include "ui/level/LevelUiTexts.h"
#include "ui/widgets/ToggleImageButtonUI.h"
#include "ui/widgets/UiLabels.h"

namespace {

// Turns `on` on and `off` off and stores `type`, unless `on` is on already.
void Choose(ToggleImageButtonUI* on, ToggleImageButtonUI* off, RuvaLife::ControlTypes type) {
    // A press on the lit switch changes nothing, so the pair cannot be turned off by hand. With
    // Dynamic on, SetCheck2On lights Check2Btn, puts out Check1Btn and stores Stopper.
    if (on->IsOn()) {
        return;
    }
    on->SetValue(true);
    off->SetValue(false);
    RuvaLife::SetControls(type);
}

}  // namespace

void PanelControlTypeUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(TitleBackTxt, "TitleBackTxt")
        .Need(TitleTxt, "TitleTxt")
        .Need(Desc1Txt, "Desc1Txt")
        .Need(Check1Btn, "Check1Btn")
        .Need(Desc2Txt, "Desc2Txt")
        .Need(Check2Btn, "Check2Btn");
}

void PanelControlTypeUI::OnLevelStarted(ILevelActions& level) {
    _controller = &level;
    OnLanguageChanged();
    const bool dynamic = RuvaLife::ControlType() == RuvaLife::ControlTypes::Dynamic;
    const bool stopper = RuvaLife::ControlType() == RuvaLife::ControlTypes::Stopper;
    for (auto [check, on] : {std::pair{Check1Btn, dynamic}, std::pair{Check2Btn, stopper}}) {
        check->UpdateLanguage();
        check->SetValue(on);
    }
}

void PanelControlTypeUI::OnLanguageChanged() {
    SetLabels(TitleBackTxt, TitleTxt, LevelUiTexts::ControlsTitle());
    SetLabel(Desc1Txt, LevelUiTexts::ControlsDynamic());
    SetLabel(Desc2Txt, LevelUiTexts::ControlsStopper());
}

void PanelControlTypeUI::OnPauseChanged(bool paused) {
    if (paused) {
        TryCloseAnyPanel();
    }
}

void PanelControlTypeUI::SetCheck1On() {
    Choose(Check1Btn, Check2Btn, RuvaLife::ControlTypes::Dynamic);
}

void PanelControlTypeUI::SetCheck2On() {
    Choose(Check2Btn, Check1Btn, RuvaLife::ControlTypes::Stopper);
}

void PanelControlTypeUI::ClosePanel() {
    if (_controller != nullptr) {
        _controller->HideControlTypePanel();
    }
}

bool PanelControlTypeUI::TryCloseAnyPanel() {
    // OnBackWanted passes this result on, so a hidden panel does not claim the back key.
    if (!IsShowed) {
        return false;
    }
    if (_controller != nullptr) {
        _controller->JustPauseOff();
    }
    Hide();
    return true;
}
