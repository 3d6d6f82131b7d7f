// The common part of the game's modal panels: the IsShowed flag, and the backdrop that is
// shown before the panel and hidden with it.
#pragma once

#include "engine/core/Component.h"

class SubstrateUI;

class ModalPanelUI : public engine::Component {
public:
    SubstrateUI* Substrate = nullptr;
    bool IsShowed = false;

    // Both do nothing when the panel is already in that state.
    void Show();
    void Hide();
};
