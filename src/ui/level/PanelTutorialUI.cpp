#include "ui/level/PanelTutorialUI.h"

#include "level/LevelContoller.h"
#include "ui/level/LevelUiTexts.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/UiLabels.h"

void PanelTutorialUI::Init(LevelContoller* controller) {
    _controller = controller;
    if (NextBtn != nullptr) {
        NextBtn->UpdateLanguage();
    }
}

void PanelTutorialUI::Show(int step) {
    if (IsShowed) {
        return;
    }
    SetDescription(step);
    ModalPanelUI::Show();
}

void PanelTutorialUI::SetDescription(int descNum) {
    SetLabels(TitleBackTxt, TitleTxt, LevelUiTexts::TutorialHint(descNum));
}
