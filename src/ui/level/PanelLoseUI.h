// The panel of a lost round: "Lose", the cause, and the restart and exit buttons that appear
// after a second.
#pragma once

#include <vector>

#include "ui/level/EndPanelUI.h"

namespace engine {
class UiText;
}

class PanelLoseUI : public EndPanelUI {
public:
    ImageButtonUI* RestartBtn = nullptr;
    ImageButtonUI* ExitBtn = nullptr;
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* TitleTxt = nullptr;
    engine::UiText* DescBackTxt = nullptr;
    engine::UiText* DescTxt = nullptr;

    void Init(LevelContoller* controller);
    void SetAsTimeEnd() { SetDescription(1); }
    void SetAsDieEnd(int dieNum) { SetDescription(dieNum); }
    void SetDescription(int descNum);
    void OnRestart();
    void OnExit();

protected:
    std::vector<ImageButtonUI*> RevealedButtons() const override { return {RestartBtn, ExitBtn}; }
};
