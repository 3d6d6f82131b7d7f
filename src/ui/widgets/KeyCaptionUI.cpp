/*
 * Shows or hides the label each frame by whether keys are in use, refreshing its language while
 * shown.
 */
#include "ui/widgets/KeyCaptionUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "ui/widgets/ImageButtonUI.h"

void KeyCaptionUI::Update() {
    if (Label == nullptr) {
        return;
    }
    const bool shown = engine::Input::KeysInUse();
    Label->gameObject().SetActive(shown);
    if (shown) {
        Label->UpdateLanguage();
    }
}
