// A tutorial hint over the level (no backdrop): the hint of a tutorial step and the button
// that closes it through the level; Space and Return close it too. Only the first hint, which a
// player must read before he can play, stops the round (the back key closes it too); the others
// show as a banner that lets play go on and leaves by itself, and a hint about choosing the turn
// ahead of time is not shown under Manual control, where the hero waits at every crossing.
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
    // Space and Return send the hint away as its button does; a banner leaves by itself.
    void Update() override;
    bool OnBackWanted() override;
    void Show(int step);
    void SetDescription(int descNum);

    // Seconds a banner hint stays up.
    static constexpr float kBannerSeconds = 6.0f;
    // The hint shown stops the round.
    bool Blocking() const { return IsShowed && _bannerLeft <= 0.0f; }

private:
    ILevelActions* _controller = nullptr;
    // Seconds the banner shown has left; 0 for a hint that stops the round.
    float _bannerLeft = 0.0f;
};
