#include "ui/level/PanelPauseUI.h"

#include "framework/scene/RequiredRefs.h"
#include "level/ILevelActions.h"
#include "state/ProgressGuard.h"
#include "state/RuvaLife.h"
#include "ui/level/LevelUiTexts.h"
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
    if (!CloseInner()) {
        _controller->HidePausePanel();
    }
    return true;
}

void PanelPauseUI::Relabel() {
    for (ImageButtonUI* button : {PlayBtn, RestartBtn, ExitBtn, SettingsBtn}) {
        if (button != nullptr) {
            button->UpdateLanguage();
        }
    }
    SetLabels(TitleBackTxt, TitleTxt, LevelUiTexts::PauseTitle());
}

void PanelPauseUI::OnContinue() {
    if (_controller != nullptr) {
        _controller->HidePausePanel();
    }
}

bool PanelPauseUI::WouldLoseProgress() const {
    return ProgressGuard::HasUnsavedProgress() ||
           (_controller != nullptr && _controller->GoldKeyCollected() > 0);
}

void PanelPauseUI::AskIfLosing(const std::function<void()>& leave, const Caption& question,
                               const Caption& confirm) {
    if (_controller == nullptr) {
        return;
    }
    if (Confirm == nullptr || !WouldLoseProgress()) {
        leave();
        return;
    }
    Confirm->Ask(RuvaLife::GetString(question.en, question.ru), confirm, leave);
}

void PanelPauseUI::OnRestart() {
    ILevelActions* level = _controller;
    AskIfLosing([level] { level->RestartLevel(false); },
                {"Restart? What you did since the last save (items, keys, talks) will be lost.",
                 "Начать заново? Всё, что сделано после сохранения (вещи, ключи, разговоры), "
                 "пропадёт."},
                LevelUiTexts::kRestart);
}

void PanelPauseUI::OnExit() {
    ILevelActions* level = _controller;
    AskIfLosing([level] { level->GoToMap(); },
                {"Leave the level? What you did since the last save (items, keys, talks) will "
                 "be lost.",
                 "Выйти из уровня? Всё, что сделано после сохранения (вещи, ключи, разговоры), "
                 "пропадёт."},
                LevelUiTexts::kExit);
}

bool PanelPauseUI::CloseInner() {
    if (Confirm != nullptr && Confirm->IsShowed) {
        Confirm->OnCancel();
        return true;
    }
    if (Settings != nullptr && Settings->IsShowed) {
        Settings->Hide();
        return true;
    }
    return false;
}

void PanelPauseUI::OnSettings() {
    if (Settings != nullptr) {
        Settings->Open();
    }
}
