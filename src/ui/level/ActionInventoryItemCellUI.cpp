/*
 * Fills or empties one cell. Emptying hides the picture's object and blanks the title, while the
 * cell's own object is left alone.
 */
#include "ui/level/ActionInventoryItemCellUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/UiImage.h"
#include "framework/scene/RequiredRefs.h"
#include "ui/widgets/UiLabels.h"

void ActionInventoryItemCellUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(PicImg, "PicImg").Need(Title, "Title");
}

void ActionInventoryItemCellUI::SetImage(const std::string& picSprite, const std::string& title) {
    // The new sprite is set before the picture is shown, replacing the one ClearImage left on it.
    PicImg->sprite = picSprite;
    PicImg->gameObject().SetActive(true);
    SetLabel(Title, title);
}

void ActionInventoryItemCellUI::ClearImage() {
    PicImg->gameObject().SetActive(false);
    SetLabel(Title, "");
}
