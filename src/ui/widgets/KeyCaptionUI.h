// The key a button answers, written under it: shown while the player uses the keyboard and
// hidden once he touches or clicks, so a phone never sees it.
#pragma once

#include "engine/core/Component.h"

class ImageButtonUI;

class KeyCaptionUI : public engine::Component {
public:
    // The caption under the button, in both languages.
    ImageButtonUI* Label = nullptr;

    void Update() override;
};
