// The small "Saved" note of the HUD: it shows for a moment whenever a save wrote new
// progress, so the player knows a milestone is kept.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

class SavingIndicatorUI : public engine::Component {
public:
    static constexpr float kShowSeconds = 2.0f;
    // The note to show and hide, and its label; both required.
    engine::GameObject* Note = nullptr;
    engine::UiText* Label = nullptr;
    // The level's windows: while one of them is open the note waits, hidden, instead of
    // peeking out from behind it.
    engine::GameObject* Panels = nullptr;

    bool IsShowing() const { return _left > 0.0f; }

    void Start() override;
    void Update() override;

private:
    bool UnderAPanel() const;

    int _seen = 0;
    float _left = 0.0f;
};
