#include "ui/level/PanelPauseUI.h"

#include "framework/scene/RequiredRefs.h"
#include "level/LevelContoller.h"
#include "ui/level/LevelUiTexts.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/UiLabels.h"

void PanelPauseUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(PlayBtn, "PlayBtn")
        .Need(RestartBtn, "RestartBtn")
        .Need(ExitBtn, "ExitBtn")
        .Need(TitleBackTxt, "TitleBackTxt")
        .Need(TitleTxt, "TitleTxt");
}

void PanelPauseUI::Init(LevelContoller* controller) {
    _controller = controller;
    for (ImageButtonUI* button : {PlayBtn, RestartBtn, ExitBtn}) {
        button->UpdateLanguage();
    }
    SetLabels(TitleBackTxt, TitleTxt, LevelUiTexts::PauseTitle());
}

void PanelPauseUI::OnContinue() {
    if (_controller != nullptr) {
        _controller->HidePausePanel();
    }
}

void PanelPauseUI::OnRestart() {
    if (_controller != nullptr) {
        _controller->RestartLevel(false);
    }
}

void PanelPauseUI::OnExit() {
    if (_controller != nullptr) {
        _controller->GoToMap();
    }
}
