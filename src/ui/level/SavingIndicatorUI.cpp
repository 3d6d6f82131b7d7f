/*
 * Watches the count of written milestones and shows the note for kShowSeconds whenever it changes.
 * Start takes the first count, Update compares it each frame and runs the countdown.
 */
#include "ui/level/SavingIndicatorUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/UiText.h"
#include "state/ProgressGuard.h"
#include "state/RuvaLife.h"
#include "ui/widgets/ModalPanelUI.h"

void SavingIndicatorUI::Start() {
    // Saves made while the level was loading are not news.
    _seen = ProgressGuard::MilestonesWritten();
    Note->SetActive(false);
}

void SavingIndicatorUI::Update() {
    if (ProgressGuard::MilestonesWritten() != _seen) {
        // Taking the new count makes one write trigger the note once; another write during the
        // countdown starts the full time again.
        _seen = ProgressGuard::MilestonesWritten();
        _left = kShowSeconds;
        Label->text = RuvaLife::Text("levelui.progress_saved");
        Note->SetActive(true);
        return;
    }
    if (_left <= 0.0f) {
        return;
    }
    const bool covered = UnderAPanel();
    Note->SetActive(!covered);
    // Returning before the countdown keeps the remaining time: a note covered with 1.5 seconds
    // left still has 1.5 when the window closes.
    if (covered) {
        return;
    }
    // The language may have changed in a window that covered it.
    Label->text = RuvaLife::Text("levelui.progress_saved");
    _left -= engine::Time::deltaTime();
    if (_left <= 0.0f) {
        Note->SetActive(false);
    }
}

bool SavingIndicatorUI::UnderAPanel() const {
    if (Panels == nullptr) {
        return false;
    }
    const auto open = Panels->GetComponentsInChildren<ModalPanelUI>();
    return std::any_of(open.begin(), open.end(), [](const ModalPanelUI* p) { return p->IsShowed; });
}
