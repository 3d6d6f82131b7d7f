// The world map's request to rate the game in the store.
#pragma once

#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class ImageButtonUI;

class PanelRateUI : public ModalPanelUI {
public:
    engine::UiText* TitleBackText = nullptr;
    engine::UiText* TitleText = nullptr;
    engine::UiText* DescText = nullptr;
    ImageButtonUI* RateBtn = nullptr;

    void Init();
};
