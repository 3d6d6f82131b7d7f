/*
 * Turns pointer positions into snapped values and draws the value back as a fill width and a knob
 * position. In Update a press on the track starts a drag, ValueAt maps the pointer's x to a value,
 * and a changed value is stored, drawn by Show and reported. SetValue also ends in Show but skips
 * the report, so a handler may call it without a loop.
 */
#include "ui/widgets/SliderUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiSystem.h"
#include "engine/core/UiText.h"

engine::UiRect* SliderUI::TrackRect() {
    if (Track == nullptr) {
        Track = gameObject().GetComponent<engine::UiRect>();
    }
    return Track;
}

int SliderUI::ValueAt(float workingX) const {
    if (Track == nullptr || Max <= Min) {
        return Min;
    }
    const glm::vec4 rect = Track->WorldRect();
    const float t = rect.z > 0.0f ? std::clamp((workingX - rect.x) / rect.z, 0.0f, 1.0f) : 0.0f;
    const float raw = static_cast<float>(Min) + t * static_cast<float>(Max - Min);
    const int step = std::max(Step, 1);
    // With Min 0, Max 100 and Step 5, a press 43% along gives 8.6 steps, rounded to 9, so 45.
    const int snapped =
        Min + step * static_cast<int>(std::lround((raw - static_cast<float>(Min)) / step));
    // Rounding can pass Max when Step does not divide the range: 0 to 10 by 4 gives 12, cut to 10.
    return std::clamp(snapped, Min, Max);
}

void SliderUI::SetValue(int value) {
    const int step = std::max(Step, 1);
    // Adding half a step makes the integer division round to the nearest: 43 by 5 gives 45 / 5 = 9
    // steps.
    const int snapped = Min + step * ((std::clamp(value, Min, Max) - Min + step / 2) / step);
    _value = std::clamp(snapped, Min, Max);
    Show();
}

void SliderUI::Show() {
    engine::UiRect* track = TrackRect();
    if (track == nullptr) {
        return;
    }
    const float t =
        Max > Min ? static_cast<float>(_value - Min) / static_cast<float>(Max - Min) : 0.0f;
    if (Fill != nullptr) {
        Fill->size.x = track->size.x * t;
    }
    if (Knob != nullptr) {
        // Half the knob's width is taken off so that its centre marks the value.
        Knob->position.x = track->size.x * t - Knob->size.x * 0.5f;
    }
    if (ValueText != nullptr) {
        ValueText->text = Format ? Format(_value) : std::to_string(_value);
    }
}

void SliderUI::Update() {
    using engine::Input;
    // This also fills Track, without which the const ValueAt returns Min.
    engine::UiRect* track = TrackRect();
    if (track == nullptr) {
        return;
    }
    const glm::vec3 pointer = Input::mousePosition();
    const glm::vec2 working = engine::UiSystem::ToWorking({pointer.x, pointer.y});
    if (Input::GetMouseButtonDown(0)) {
        _dragging = track->Contains(working);
    }
    // The track is tested only at the press, so a drag goes on outside it.
    if (_dragging && (Input::GetMouseButton(0) || Input::GetMouseButtonDown(0))) {
        const int chosen = ValueAt(working.x);
        if (chosen != _value) {
            _value = chosen;
            Show();
            if (OnChanged) {
                OnChanged(_value);
            }
        }
    }
    if (!Input::GetMouseButton(0)) {
        _dragging = false;
    }
}
