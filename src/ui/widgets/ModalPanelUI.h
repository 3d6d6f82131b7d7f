// The common part of the game's modal panels: the IsShowed flag, and the backdrop that is
// shown before the panel and hidden with it. Each is a key group: while it shows, the keys walk
// its buttons.
#pragma once

#include "engine/core/UiKeyGroup.h"

class SubstrateUI;

class ModalPanelUI : public engine::UiKeyGroup {
public:
    SubstrateUI* Substrate = nullptr;
    bool IsShowed = false;

    // Both do nothing when the panel is already in that state.
    void Show();
    void Hide();
};
