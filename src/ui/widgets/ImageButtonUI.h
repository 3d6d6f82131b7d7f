// A picture with one sprite per language (button captions, fixed headings); screens switch
// it when they initialise and when the language changes.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class UiImage;
}

class ImageButtonUI : public engine::Component {
public:
    // The sprite name the renderer draws as `caption` written in the game's font.
    static std::string TextSprite(const std::string& caption) { return "text:" + caption; }

    // The image whose sprite is switched; the image on the same object when left empty.
    engine::UiImage* Img = nullptr;
    std::string SpriteRu;
    std::string SpriteEn;

    // English or Russian sprite by RuvaLife::Language(); any other language keeps the sprite.
    void UpdateLanguage();
    void ButtonActive();
    void ButtonDeactive();

private:
    engine::UiImage* Image();
};
