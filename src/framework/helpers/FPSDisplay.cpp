#include "framework/helpers/FPSDisplay.h"

#include <iomanip>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
    accum += engine::Time::timeScale() / delta;
    ++frames;
    if (timeleft <= 0.0f) {
        std::ostringstream text;
        text << std::fixed << std::setprecision(2) << accum / static_cast<float>(frames);
        _guiText->text = text.str();
        accum = 0.0f;
        frames = 0;
        timeleft = updateInterval;
    }
}
