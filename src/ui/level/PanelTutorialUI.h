// A tutorial hint over the level (no backdrop): the hint of a tutorial step and the button
// that closes it through the level; the back key, Space and Return close it too.
// Its own scene references are all required (ListRequiredRefs); the backdrop may be absent.
#pragma once

#include "framework/scene/IRequiredRefs.h"
#include "level/ILevelListener.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class ImageButtonUI;
class ILevelActions;

class PanelTutorialUI : public ModalPanelUI, public ILevelListener, public IRequiredRefs {
public:
    ImageButtonUI* NextBtn = nullptr;
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* TitleTxt = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void OnLevelStarted(ILevelActions& level) override;
    bool OnTutorialWanted(int step) override;
    void OnTutorialClosed() override { Hide(); }
    bool OnBackWanted() override;
    void Update() override;
    void Show(int step);
    void SetDescription(int descNum);

private:
    ILevelActions* _controller = nullptr;
};
