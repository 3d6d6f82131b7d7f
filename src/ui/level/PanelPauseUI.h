// The pause panel: continue, restart the level or leave it for the main menu.
// Its own scene references are all required (ListRequiredRefs); the backdrop may be absent.
#pragma once

#include "framework/scene/IRequiredRefs.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class ImageButtonUI;
class LevelContoller;

class PanelPauseUI : public ModalPanelUI, public IRequiredRefs {
public:
    ImageButtonUI* PlayBtn = nullptr;
    ImageButtonUI* RestartBtn = nullptr;
    ImageButtonUI* ExitBtn = nullptr;
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* TitleTxt = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void Init(LevelContoller* controller);
    void OnContinue();
    void OnRestart();
    void OnExit();

private:
    LevelContoller* _controller = nullptr;
};
