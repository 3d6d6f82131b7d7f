/*
 * Runs one tutorial hint at a time, either as a blocking hint or as a timed banner. The level asks
 * for a step, and the answer tells it whether the round must stop. Keys and the back key close the
 * hint through the level, while a banner that runs out hides itself.
 */
#include "ui/level/PanelTutorialUI.h"

#include "engine/core/AccessibleUi.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "framework/scene/RequiredRefs.h"
#include "level/ILevelActions.h"
#include "state/RuvaLife.h"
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

namespace {

// The hint a player must read before he can play at all.
constexpr int kBlockingStep = 1;
// The hint about swiping the turn before the crossing.
constexpr int kTurnAheadStep = 2;

}  // namespace

// Returns true only when the hint now on screen stops the round. A request made while another hint
// shows is turned down, not queued.
bool PanelTutorialUI::OnTutorialWanted(int step) {
    if (IsShowed ||
        (step == kTurnAheadStep && RuvaLife::ControlType() == RuvaLife::ControlTypes::Stopper)) {
        return false;
    }
    Show(step);
    // Zero is what marks a hint as blocking, so this must be set before Blocking() is read below.
    _bannerLeft = step == kBlockingStep ? 0.0f : kBannerSeconds;
    return Blocking();
}

void PanelTutorialUI::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (IsShowed && _controller != nullptr &&
        (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return))) {
        _controller->HideTutorialPanel();
        return;
    }
    // A blocking hint has no time to count, so it stays until it is closed.
    if (!IsShowed || _bannerLeft <= 0.0f) {
        return;
    }
    _bannerLeft -= engine::Time::deltaTime();
    if (_bannerLeft <= 0.0f) {
        Hide();
    }
}

bool PanelTutorialUI::OnBackWanted() {
    if (!Blocking()) {
        return false;
    }
    _controller->HideTutorialPanel();
    return true;
}

void PanelTutorialUI::Show(int step) {
    if (IsShowed) {
        return;
    }
    SetDescription(step);
    ModalPanelUI::Show();
    engine::AccessibleUi::Say(LevelUiTexts::TutorialHint(step));
}

void PanelTutorialUI::SetDescription(int descNum) {
    SetLabels(TitleBackTxt, TitleTxt, LevelUiTexts::TutorialHint(descNum));
}
