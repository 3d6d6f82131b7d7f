/*
 * Drives the pause panel and the windows that open over it. The level's pause event shows and
 * hides it, with the captions renewed before each showing. Restart and Exit both go through
 * AskIfLosing, which either acts at once or hands the action to the question window. The back key
 * goes through CloseInner before it ends the pause.
 */
#include "ui/level/PanelPauseUI.h"

#include "engine/core/UiText.h"
#include "framework/scene/RequiredRefs.h"
#include "level/ILevelActions.h"
#include "state/ProgressGuard.h"
#include "state/RuvaLife.h"
#include "ui/level/LevelUiTexts.h"
#include "ui/level/PanelTownMapUI.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/PanelConfirmUI.h"
#include "ui/widgets/PanelSettingsUI.h"
#include "ui/widgets/UiLabels.h"

void PanelPauseUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(PlayBtn, "PlayBtn")
        .Need(RestartBtn, "RestartBtn")
        .Need(ExitBtn, "ExitBtn")
        .Need(TitleBackTxt, "TitleBackTxt")
        .Need(TitleTxt, "TitleTxt");
}

void PanelPauseUI::OnLevelStarted(ILevelActions& level) {
    _controller = &level;
    Relabel();
}

bool PanelPauseUI::OnBackWanted() {
    if (!IsShowed) {
        return false;
    }
    // One press closes one layer: with the settings open, the first press closes them and the
    // second ends the pause.
    if (!CloseInner()) {
        _controller->HidePausePanel();
    }
    return true;
}

void PanelPauseUI::OnPauseChanged(bool paused) {
    if (!paused) {
        Hide();
        return;
    }
    Relabel();
    Show();
}

void PanelPauseUI::Relabel() {
    for (ImageButtonUI* button : {PlayBtn, RestartBtn, ExitBtn, MapBtn, SettingsBtn}) {
        // MapBtn and SettingsBtn are not among the required references, so either may be null
        // here.
        if (button != nullptr) {
            button->UpdateLanguage();
        }
    }
    SetLabels(TitleBackTxt, TitleTxt, LevelUiTexts::PauseTitle());
    if (KeysTxt != nullptr) {
        KeysTxt->text = LevelUiTexts::KeyList();
    }
}

void PanelPauseUI::OnContinue() {
    if (_controller != nullptr) {
        _controller->HidePausePanel();
    }
}

bool PanelPauseUI::WouldLoseProgress() const {
    // Gold keys count on their own: one key picked up is enough to ask, even when the guard
    // reports nothing unsaved.
    return ProgressGuard::HasUnsavedProgress() ||
           (_controller != nullptr && _controller->GoldKeyCollected() > 0);
}

void PanelPauseUI::AskIfLosing(const std::function<void()>& leave, const std::string& question,
                               const Caption& confirm) {
    if (_controller == nullptr) {
        return;
    }
    if (Confirm == nullptr || !WouldLoseProgress()) {
        leave();
        return;
    }
    Confirm->Ask(RuvaLife::Text(question), confirm, leave);
}

void PanelPauseUI::OnRestart() {
    // The action keeps the level's pointer, which may still be null here; AskIfLosing returns
    // before it runs or hands on the action in that case.
    ILevelActions* level = _controller;
    AskIfLosing([level] { level->RestartLevel(false); }, "pause.restart_question",
                Caption::Of("levelui.restart"));
}

void PanelPauseUI::OnExit() {
    ILevelActions* level = _controller;
    AskIfLosing([level] { level->GoToMap(); }, "pause.exit_question", Caption::Of("levelui.exit"));
}

bool PanelPauseUI::CloseInner() {
    // The first window found open is closed and the rest are left for the next call, the question
    // coming before the settings and the map.
    if (Confirm != nullptr && Confirm->IsShowed) {
        Confirm->OnCancel();
        return true;
    }
    if (Settings != nullptr && Settings->IsShowed) {
        Settings->Back();
        return true;
    }
    if (Map != nullptr && Map->IsShowed) {
        Map->Close();
        return true;
    }
    return false;
}

void PanelPauseUI::OnSettings() {
    if (Settings != nullptr) {
        Settings->Open();
    }
}

void PanelPauseUI::OnMap() {
    if (Map != nullptr) {
        // Set before Open, so the map already has the object it covers when it shows.
        Map->Covers = &gameObject();
        Map->Open();
    }
}
