/*
 * Keeps the state apart from the picture: UpdateLanguage picks the sprite pair, SetValue picks one
 * of the two, and both draw through the image that Image finds and remembers.
 */
#include "ui/widgets/ToggleImageButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/UiImage.h"
#include "state/RuvaLife.h"

engine::UiImage* ToggleImageButtonUI::Image() {
    if (Img == nullptr) {
        Img = gameObject().GetComponent<engine::UiImage>();
    }
    return Img;
}

void ToggleImageButtonUI::UpdateLanguage() {
    if (RuvaLife::Language() == GameLanguages::English) {
        _spriteToggleOn = SpriteToggleOnEn;
        _spriteToggleOff = SpriteToggleOffEn;
    } else if (RuvaLife::Language() == GameLanguages::Russian) {
        _spriteToggleOn = SpriteToggleOnRu;
        _spriteToggleOff = SpriteToggleOffRu;
    }
    SetValue(_isOn);
}

void ToggleImageButtonUI::SetValue(bool isOn) {
    _isOn = isOn;
    // Without an image the state is still stored, so IsOn stays right.
    if (engine::UiImage* image = Image()) {
        image->sprite = isOn ? _spriteToggleOn : _spriteToggleOff;
    }
}
