// A tutorial hint over the level (no backdrop): the hint of a tutorial step and the button
// that closes it through the level controller.
// Its own scene references are all required (ListRequiredRefs); the backdrop may be absent.
#pragma once

#include "framework/scene/IRequiredRefs.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class ImageButtonUI;
class LevelContoller;

class PanelTutorialUI : public ModalPanelUI, public IRequiredRefs {
public:
    ImageButtonUI* NextBtn = nullptr;
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* TitleTxt = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void Init(LevelContoller* controller);
    void Show(int step);
    void SetDescription(int descNum);

private:
    LevelContoller* _controller = nullptr;
};
