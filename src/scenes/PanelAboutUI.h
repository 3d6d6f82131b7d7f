// The main menu's credits panel: a title and the three roles of the people who made the game.
#pragma once

#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}

class PanelAboutUI : public ModalPanelUI {
public:
    engine::UiText* TitleBackText = nullptr;
    engine::UiText* TitleText = nullptr;
    engine::UiText* Line1Text = nullptr;
    engine::UiText* Line2Text = nullptr;
    engine::UiText* Line3Text = nullptr;

    void OnUpdateLanguage();
};
