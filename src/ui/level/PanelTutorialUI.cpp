#include "ui/level/PanelTutorialUI.h"

#include "engine/core/Input.h"
#include "framework/scene/RequiredRefs.h"
#include "level/ILevelActions.h"
#include "ui/level/LevelUiTexts.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/UiLabels.h"

void PanelTutorialUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(NextBtn, "NextBtn").Need(TitleBackTxt, "TitleBackTxt").Need(TitleTxt, "TitleTxt");
}

void PanelTutorialUI::OnLevelStarted(ILevelActions& level) {
    _controller = &level;
    NextBtn->UpdateLanguage();
}

bool PanelTutorialUI::OnTutorialWanted(int step) {
    Show(step);
    return true;
}

bool PanelTutorialUI::OnBackWanted() {
    if (!IsShowed) {
        return false;
    }
    _controller->HideTutorialPanel();
    return true;
}

// Space and Return send the hint away as its button does.
void PanelTutorialUI::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (IsShowed && _controller != nullptr &&
        (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return))) {
        _controller->HideTutorialPanel();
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
