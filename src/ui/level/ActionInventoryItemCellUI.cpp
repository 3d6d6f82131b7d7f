#include "ui/level/ActionInventoryItemCellUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/UiImage.h"
#include "ui/widgets/UiLabels.h"

void ActionInventoryItemCellUI::SetImage(const std::string& picSprite, const std::string& title) {
    if (PicImg != nullptr) {
        PicImg->sprite = picSprite;
        PicImg->gameObject().SetActive(true);
    }
    SetLabel(Title, title);
}

void ActionInventoryItemCellUI::ClearImage() {
    if (PicImg != nullptr) {
        PicImg->gameObject().SetActive(false);
    }
    SetLabel(Title, "");
}
