// The panel of a won round: "Completed!" and the next button that appears after a second.
#pragma once

#include <vector>

#include "ui/level/EndPanelUI.h"

namespace engine {
class UiText;
}

class PanelWinUI : public EndPanelUI {
public:
    ImageButtonUI* NextBtn = nullptr;
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* TitleTxt = nullptr;

    void Init(LevelContoller* controller);
    void NextToWin();

protected:
    std::vector<ImageButtonUI*> RevealedButtons() const override { return {NextBtn}; }
};
