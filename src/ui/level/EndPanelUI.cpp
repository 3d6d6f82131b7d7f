/*
 * Holds back and fades in the buttons of an end panel with two flags that Update works through in
 * turn: _toShow counts the wait, then _toShowAlpha raises the opacity. Show resets both phases,
 * and Start collects the images that ApplyAlpha recolours.
 */
#include "ui/level/EndPanelUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/UiImage.h"
#include "ui/widgets/ImageButtonUI.h"

void EndPanelUI::Start() {
    // Every picture of each button fades, so plate and caption come in together.
    for (ImageButtonUI* button : RevealedButtons()) {
        for (engine::UiImage* image :
             button->gameObject().GetComponentsInChildren<engine::UiImage>(true)) {
            _pictures.push_back({image, image->color, glm::vec4(glm::vec3(image->color), 0.0f)});
        }
    }
}

void EndPanelUI::Show() {
    if (IsShowed) {
        return;
    }
    ModalPanelUI::Show();
    SetButtonsShown(false);
    _btnAlphaCurrent = 0.0f;
    _timeToShowButtons = 0.0f;
    _toShow = true;
    _toShowAlpha = false;
}

void EndPanelUI::Update() {
    const float dt = engine::Time::deltaTime();
    if (_toShow) {
        _timeToShowButtons += dt;
        if (_timeToShowButtons >= _timeToShowButtonsTotal) {
            _toShow = false;
            _toShowAlpha = true;
            _timeToShowButtons = 0.0f;
            // Cleared before the buttons become active, so they do not appear with the opacity of
            // an earlier show. The fade below starts in this same frame: a dt of 0.02 gives alpha
            // 0.04.
            ApplyAlpha(0.0f, true);
            SetButtonsShown(true);
        }
    }
    if (_toShowAlpha) {
        _btnAlphaCurrent += 2.0f * dt;
        if (_btnAlphaCurrent >= 1.0f) {
            _btnAlphaCurrent = 1.0f;
            _toShowAlpha = false;
        }
        ApplyAlpha(_btnAlphaCurrent, false);
    }
}

void EndPanelUI::SetButtonsShown(bool shown) {
    for (ImageButtonUI* button : RevealedButtons()) {
        shown ? button->ButtonActive() : button->ButtonDeactive();
    }
}

void EndPanelUI::ApplyAlpha(float alpha, bool zero) {
    for (const Picture& picture : _pictures) {
        // Only the rgb part of the stored colour is used, so the fade ends at alpha 1 whatever
        // alpha the picture began with.
        picture.image->color =
            zero ? picture.zeroColor : glm::vec4(glm::vec3(picture.color), alpha);
    }
}
