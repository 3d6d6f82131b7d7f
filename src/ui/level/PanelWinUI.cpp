#include "ui/level/PanelWinUI.h"

#include "level/LevelContoller.h"
#include "ui/level/LevelUiTexts.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/UiLabels.h"

void PanelWinUI::Init(LevelContoller* controller) {
    _controller = controller;
    if (NextBtn != nullptr) {
        NextBtn->UpdateLanguage();
    }
    SetLabels(TitleBackTxt, TitleTxt, LevelUiTexts::WinTitle());
}

void PanelWinUI::NextToWin() {
    if (_controller != nullptr) {
        _controller->NextToWin();
    }
}
