// The request to turn the phone upright: on a phone held sideways the portrait interface
// would be too small to read or hit with a finger, so the game waits, paused, under a screen
// that asks the player to turn the phone, and goes on as soon as it is upright.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine
class UiFactory;

class TurnPhoneUI : public engine::Component {
public:
    // Screens held sideways whose short side is below this many CSS pixels ask to be turned.
    static constexpr float kMinSideCss = 600.0f;
    engine::GameObject* Cover = nullptr;
    engine::UiText* Label = nullptr;

    // Builds the hidden request on its own canvas above every other but the loading picture.
    static TurnPhoneUI& Build(UiFactory& ui);
    // Whether a screen of `width` x `height` pixels at `dpi` (0 unknown) must be turned.
    static bool MustTurn(int width, int height, float dpi);

    bool IsAsking() const { return _asking; }
    void Update() override;
    void OnDestroy() override;

private:
    void Ask(bool ask);

    bool _asking = false;
    float _pausedScale = 1.0f;
};
