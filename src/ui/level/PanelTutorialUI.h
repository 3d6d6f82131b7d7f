// A tutorial hint over the level (no backdrop): the hint of a tutorial step and the button
// that closes it through the level controller.
#pragma once

#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class ImageButtonUI;
class LevelContoller;

class PanelTutorialUI : public ModalPanelUI {
public:
    ImageButtonUI* NextBtn = nullptr;
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* TitleTxt = nullptr;

    void Init(LevelContoller* controller);
    void Show(int step);
    void SetDescription(int descNum);

private:
    LevelContoller* _controller = nullptr;
};
