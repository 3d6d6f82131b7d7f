// The panel of a won round: "Completed!" and the next button that appears after a second.
// Its own scene references are all required (ListRequiredRefs); the backdrop may be absent.
#pragma once

#include <vector>

#include "framework/scene/IRequiredRefs.h"
#include "level/ILevelListener.h"
#include "ui/level/EndPanelUI.h"

namespace engine {
class UiText;
}

class PanelWinUI : public EndPanelUI, public ILevelListener, public IRequiredRefs {
public:
    ImageButtonUI* NextBtn = nullptr;
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* TitleTxt = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void OnLevelStarted(ILevelActions& level) override;
    void OnLanguageChanged() override;
    void OnRoundWon() override { Show(); }
    void NextToWin();

protected:
    std::vector<ImageButtonUI*> RevealedButtons() const override { return {NextBtn}; }
};
