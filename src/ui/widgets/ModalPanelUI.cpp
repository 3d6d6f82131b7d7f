/*
 * Switches a panel together with its backdrop and the panel it covers; IsShowed changes first and
 * makes a repeated call harmless.
 */
#include "ui/widgets/ModalPanelUI.h"

#include "engine/core/GameObject.h"
#include "ui/widgets/SubstrateUI.h"

void ModalPanelUI::Show() {
    if (IsShowed) {
        return;
    }
    IsShowed = true;
    if (Substrate != nullptr) {
        Substrate->Show();
    }
    if (Covers != nullptr) {
        Covers->SetActive(false);
    }
    gameObject().SetActive(true);
}

void ModalPanelUI::Hide() {
    if (!IsShowed) {
        return;
    }
    IsShowed = false;
    if (Substrate != nullptr) {
        Substrate->Hide();
    }
    // Goes before the covered panel returns, so both are never active together.
    gameObject().SetActive(false);
    if (Covers != nullptr) {
        Covers->SetActive(true);
    }
}
