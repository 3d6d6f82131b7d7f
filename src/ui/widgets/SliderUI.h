// A horizontal slider for a whole-number setting (a volume, the swipe sensitivity): pressing
// anywhere on its track moves the knob there and dragging moves it along; each change of
// value is reported once through OnChanged and shown on the fill, the knob and the label.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class UiRect;
class UiText;
}  // namespace engine

class SliderUI : public engine::Component {
public:
    // The rectangle that takes presses (the slider's own one when left empty); the filled
    // part of the track and the knob are children of it; the label shows the value. All but
    // Track may be absent.
    engine::UiRect* Track = nullptr;
    engine::UiRect* Fill = nullptr;
    engine::UiRect* Knob = nullptr;
    engine::UiText* ValueText = nullptr;
    // Min < Max; values snap to Min + k * Step.
    int Min = 0;
    int Max = 100;
    int Step = 5;
    // Turns a value into its label ("80 %"); the bare number when empty.
    std::function<std::string(int)> Format;
    std::function<void(int)> OnChanged;

    // Shows `value` (clamped and snapped) without reporting it.
    void SetValue(int value);
    int Value() const { return _value; }
    // The value a press at this working-unit x would choose.
    int ValueAt(float workingX) const;

    void Update() override;

private:
    void Show();
    engine::UiRect* TrackRect();

    int _value = 0;
    bool _dragging = false;
};
