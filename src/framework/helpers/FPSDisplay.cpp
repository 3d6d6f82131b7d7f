/*
 * Sums a rate for each frame and, when the interval has run out, writes the mean to the label and
 * starts again; without a label it disables itself.
 */
#include "framework/helpers/FPSDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"

void FPSDisplay::Start() {
    _guiText = gameObject().GetComponent<engine::UiText>();
    if (_guiText == nullptr) {
        engine::Log::Info("FPSDisplay needs a text label on its object");
        SetEnabled(false);
        return;
    }
    timeleft = updateInterval;
}

void FPSDisplay::Update() {
    const float delta = engine::Time::deltaTime();
    if (delta <= 0.0f) {
        // A paused or zero-length frame has no rate to add.
        return;
    }
    timeleft -= delta;
    // Dividing the time scale by the frame time evens out slow motion: 0.5 / 0.008 adds 62.5, just
    // as 1 / 0.016 does.
    accum += engine::Time::timeScale() / delta;
    ++frames;
    if (timeleft <= 0.0f) {
        _guiText->text = engine::NumberText::Fixed(accum / static_cast<float>(frames), 2);
        accum = 0.0f;
        frames = 0;
        timeleft = updateInterval;
    }
}
