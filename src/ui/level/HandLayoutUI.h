// Lays the HUD out for the hand the player chose: left-handed, every piece pinned to a side
// of the screen (the pause and controls, the money and keys, the inventory and quest log, the
// hero changer) is mirrored to the other side; what sits in the middle stays.
#pragma once

#include "engine/core/Component.h"

class HandLayoutUI : public engine::Component {
public:
    void Start() override;
    // Follows the stored choice; called again whenever the settings change.
    void Apply();
};
