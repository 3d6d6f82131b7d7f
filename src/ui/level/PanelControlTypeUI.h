// The control-type chooser: two switches that act as a radio pair between the dynamic and the
// stopping control; the choice is stored at once.
// Its own scene references are all required (ListRequiredRefs); the backdrop may be absent.
#pragma once

#include "framework/scene/IRequiredRefs.h"
#include "level/ILevelListener.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class ILevelActions;
class ToggleImageButtonUI;

class PanelControlTypeUI : public ModalPanelUI, public ILevelListener, public IRequiredRefs {
public:
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* TitleTxt = nullptr;
    engine::UiText* Desc1Txt = nullptr;
    ToggleImageButtonUI* Check1Btn = nullptr;
    engine::UiText* Desc2Txt = nullptr;
    ToggleImageButtonUI* Check2Btn = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void OnLevelStarted(ILevelActions& level) override;
    void OnLanguageChanged() override;
    void OnControlsChanged(bool shown) override { shown ? Show() : Hide(); }
    // It closes when the round is won, lost or paused, and on the back key.
    void OnRoundWon() override { TryCloseAnyPanel(); }
    void OnRoundLost(int /*cause*/, const std::string& /*culprit*/) override { TryCloseAnyPanel(); }
    void OnPauseChanged(bool paused) override;
    bool OnBackWanted() override { return TryCloseAnyPanel(); }
    void SetCheck1On();
    void SetCheck2On();
    void ClosePanel();
    bool TryCloseAnyPanel();

private:
    ILevelActions* _controller = nullptr;
};
