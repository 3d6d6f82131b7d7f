/*
 * Swaps a picture's sprite to match the current language and switches the whole object on or off.
 */
#include "ui/widgets/ImageButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/UiImage.h"
#include "state/RuvaLife.h"

// Looks the image up on the first call that finds Img empty and keeps it for later calls.
engine::UiImage* ImageButtonUI::Image() {
    if (Img == nullptr) {
        Img = gameObject().GetComponent<engine::UiImage>();
    }
    return Img;
}

void ImageButtonUI::UpdateLanguage() {
    engine::UiImage* image = Image();
    if (image == nullptr) {
        return;
    }
    if (RuvaLife::Language() == GameLanguages::English) {
        image->sprite = SpriteEn;
    } else if (RuvaLife::Language() == GameLanguages::Russian) {
        image->sprite = SpriteRu;
    }
}

void ImageButtonUI::ButtonActive() {
    gameObject().SetActive(true);
}

void ImageButtonUI::ButtonDeactive() {
    gameObject().SetActive(false);
}
