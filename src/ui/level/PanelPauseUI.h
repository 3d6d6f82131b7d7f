// The pause panel: continue, restart the level or leave it for the main menu.
#pragma once

#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class ImageButtonUI;
class LevelContoller;

class PanelPauseUI : public ModalPanelUI {
public:
    ImageButtonUI* PlayBtn = nullptr;
    ImageButtonUI* RestartBtn = nullptr;
    ImageButtonUI* ExitBtn = nullptr;
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* TitleTxt = nullptr;

    void Init(LevelContoller* controller);
    void OnContinue();
    void OnRestart();
    void OnExit();

private:
    LevelContoller* _controller = nullptr;
};
