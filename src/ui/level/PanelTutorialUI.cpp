/*
 * Shows the hint of a given step; the text is set in Show and not in Init because it depends on
 * that step.
 */
#include "ui/level/PanelTutorialUI.h"

#include "framework/scene/RequiredRefs.h"
#include "level/LevelContoller.h"
#include "ui/level/LevelUiTexts.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/UiLabels.h"

void PanelTutorialUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(NextBtn, "NextBtn").Need(TitleBackTxt, "TitleBackTxt").Need(TitleTxt, "TitleTxt");
}

void PanelTutorialUI::Init(LevelContoller* controller) {
    _controller = controller;
    NextBtn->UpdateLanguage();
}

void PanelTutorialUI::Show(int step) {
    // A hint already up stays as it is: a call for another step is dropped, text included.
    if (IsShowed) {
        return;
    }
    SetDescription(step);
    ModalPanelUI::Show();
}

void PanelTutorialUI::SetDescription(int descNum) {
    SetLabels(TitleBackTxt, TitleTxt, LevelUiTexts::TutorialHint(descNum));
}
