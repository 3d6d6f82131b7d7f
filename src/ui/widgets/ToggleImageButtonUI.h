// An on/off switch drawn as a picture, with an on and an off sprite per language (sound,
// music, the reset confirmations).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class UiImage;
}

class ToggleImageButtonUI : public engine::Component {
public:
    // The image whose sprite is switched; the image on the same object when left empty.
    engine::UiImage* Img = nullptr;
    std::string SpriteToggleOnRu;
    std::string SpriteToggleOffRu;
    std::string SpriteToggleOnEn;
    std::string SpriteToggleOffEn;

    // Takes the pair of the current language (other languages keep the pair) and redraws.
    void UpdateLanguage();
    void SetValue(bool isOn);
    bool IsOn() const { return _isOn; }

private:
    engine::UiImage* Image();

    // Empty until the first UpdateLanguage.
    std::string _spriteToggleOn;
    std::string _spriteToggleOff;
    bool _isOn = false;
};
