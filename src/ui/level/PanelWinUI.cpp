/*
 * Fills the win panel's texts once the level starts and again on a language change, and passes the
 * next button's step on to the level.
 */
#include "ui/level/PanelWinUI.h"

#include "framework/scene/RequiredRefs.h"
#include "level/ILevelActions.h"
#include "ui/level/LevelUiTexts.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/UiLabels.h"

void PanelWinUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(NextBtn, "NextBtn").Need(TitleBackTxt, "TitleBackTxt").Need(TitleTxt, "TitleTxt");
}

void PanelWinUI::OnLevelStarted(ILevelActions& level) {
    _controller = &level;
    OnLanguageChanged();
}

void PanelWinUI::OnLanguageChanged() {
    NextBtn->UpdateLanguage();
    SetLabels(TitleBackTxt, TitleTxt, LevelUiTexts::WinTitle());
}

// Does nothing until OnLevelStarted has given the panel its level.
void PanelWinUI::NextToWin() {
    if (_controller != nullptr) {
        _controller->NextToWin();
    }
}
