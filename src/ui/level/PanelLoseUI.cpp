/*
 * Fills the panel of a lost round and passes its two buttons on to the level. OnRoundLost sets the
 * texts before it shows the panel; restart and exit do nothing until OnLevelStarted has stored the
 * level.
 */
#include "ui/level/PanelLoseUI.h"

#include "framework/scene/RequiredRefs.h"
#include "level/ILevelActions.h"
#include "state/ProgressGuard.h"
#include "state/RuvaLife.h"
#include "ui/level/LevelUiTexts.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/UiLabels.h"

void PanelLoseUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(RestartBtn, "RestartBtn")
        .Need(ExitBtn, "ExitBtn")
        .Need(TitleBackTxt, "TitleBackTxt")
        .Need(TitleTxt, "TitleTxt")
        .Need(DescBackTxt, "DescBackTxt")
        .Need(DescTxt, "DescTxt");
}

void PanelLoseUI::OnLevelStarted(ILevelActions& level) {
    _controller = &level;
    OnLanguageChanged();
    // Fills the texts with cause 1 until OnRoundLost brings the real one.
    SetDescription(1);
}

void PanelLoseUI::OnLanguageChanged() {
    for (ImageButtonUI* button : {RestartBtn, ExitBtn}) {
        button->UpdateLanguage();
    }
    SetLabels(TitleBackTxt, TitleTxt, LevelUiTexts::LoseTitle());
}

void PanelLoseUI::OnRoundLost(int cause, const std::string& culprit) {
    // The order matters: both calls write the same description labels, so the culprit has to come
    // second to replace the cause. The line about what was kept is set either way.
    SetDescription(cause);
    if (!culprit.empty()) {
        SetCulprit(culprit);
    }
    Show();
}

void PanelLoseUI::SetDescription(int descNum) {
    SetLabels(DescBackTxt, DescTxt, LevelUiTexts::LoseCause(descNum));
    // Read again on each call, so the panel shows the figures as they stand at the loss and not
    // those of the level's start.
    const std::string quests = std::to_string(ProgressGuard::KeptQuestsDone());
    const std::string coins = std::to_string(ProgressGuard::KeptMoney());
    SetLabel(KeptTxt, RuvaLife::Text("lose.kept", {{"quests", quests}, {"coins", coins}}));
}

void PanelLoseUI::SetCulprit(const std::string& what) {
    SetLabels(DescBackTxt, DescTxt, what);
}

void PanelLoseUI::OnRestart() {
    if (_controller != nullptr) {
        _controller->RestartLevel(false);
    }
}

void PanelLoseUI::OnExit() {
    if (_controller != nullptr) {
        _controller->GoToMap();
    }
}
