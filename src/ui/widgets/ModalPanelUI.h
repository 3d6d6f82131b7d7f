// The common part of the game's modal panels: the IsShowed flag, and the backdrop that is
// shown before the panel and hidden with it, and the panel it opens over. Each is a key group:
// while it shows, the keys walk its buttons.
#pragma once

#include "engine/core/UiKeyGroup.h"

namespace engine {
class GameObject;
}
class SubstrateUI;

class ModalPanelUI : public engine::UiKeyGroup {
public:
    SubstrateUI* Substrate = nullptr;
    bool IsShowed = false;
    // The panel this one opens from, if any: it waits hidden while this one shows, since two
    // panels drawn one over the other show each other's edges.
    engine::GameObject* Covers = nullptr;

    // Both do nothing when the panel is already in that state.
    void Show();
    void Hide();
};
