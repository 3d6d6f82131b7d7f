// The world map's request to rate the game in the store.
// Its own scene references are all required (ListRequiredRefs); the backdrop may be absent.
#pragma once

#include "framework/scene/IRequiredRefs.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class ImageButtonUI;

class PanelRateUI : public ModalPanelUI, public IRequiredRefs {
public:
    engine::UiText* TitleBackText = nullptr;
    engine::UiText* TitleText = nullptr;
    engine::UiText* DescText = nullptr;
    ImageButtonUI* RateBtn = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void Init();
};
