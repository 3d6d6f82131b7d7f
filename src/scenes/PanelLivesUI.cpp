/*
 * Guards the progress reset behind three switches: each tap flips one and recomputes the reset
 * button, whose value is then the permission ResetGame tests.
 */
#include "scenes/PanelLivesUI.h"

#include "engine/core/GameObject.h"
#include "state/RuvaLife.h"
#include "ui/widgets/ToggleImageButtonUI.h"
#include "ui/widgets/UiLabels.h"

void PanelLivesUI::Init() {
    SetLabel(DescResetText, RuvaLife::Text("map.reset_desc"));
    for (ToggleImageButtonUI* toggle : {ResetBtn, Check1Btn, Check2Btn, Check3Btn}) {
        toggle->UpdateLanguage();
    }
}

void PanelLivesUI::PreShowInit() {
    for (ToggleImageButtonUI* toggle : {ResetBtn, Check1Btn, Check2Btn, Check3Btn}) {
        toggle->SetValue(false);
    }
}

// Flips the switch despite the name, so a second tap withdraws the confirmation and the reset goes
// dark again.
void PanelLivesUI::SetCheck1On() {
    Check1Btn->SetValue(!Check1Btn->IsOn());
    DoResetEnable();
}

void PanelLivesUI::SetCheck2On() {
    Check2Btn->SetValue(!Check2Btn->IsOn());
    DoResetEnable();
}

void PanelLivesUI::SetCheck3On() {
    Check3Btn->SetValue(!Check3Btn->IsOn());
    DoResetEnable();
}

void PanelLivesUI::DoResetEnable() {
    ResetBtn->SetValue(Check1Btn->IsOn() && Check2Btn->IsOn() && Check3Btn->IsOn());
}

void PanelLivesUI::ResetGame() {
    if (!ResetBtn->IsOn()) {
        return;
    }
    ResetBtn->gameObject().SetActive(false);
    // The progress must be cleared before the story is entered, or it would start from the old
    // state.
    RuvaLife::ResetGame();
    RuvaLife::GoToStory();
}
