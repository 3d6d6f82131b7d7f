// The menu's story gallery: one button per story page, shown only for the pages the player
// has seen; a tap shows that page again.
#pragma once

#include <vector>

#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class ImageButtonUI;

class PanelGalleryUI : public ModalPanelUI {
public:
    engine::UiText* TitleBackText = nullptr;
    engine::UiText* TitleText = nullptr;
    // PageBtns[i] shows story page i + 1.
    std::vector<ImageButtonUI*> PageBtns;

    // Shows the panel with the buttons of the seen pages only.
    void Open();
    void OnUpdateLanguage();
    void ShowPage(int storyNum);
};
