/*
 * Advances the clock and the active scene by one frame. Scaled time collects in an accumulator
 * that is paid out in fixed steps, and what is left carries over to the next frame. Input is
 * applied before the steps, and the scene change comes last, after the final use of the scene
 * pointer.
 */
#include "engine/core/GameLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/AccessibleUi.h"
#include "engine/core/EngineState.h"
#include "engine/core/Gui.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/UiKeyFocus.h"
#include "engine/core/UiSystem.h"

namespace engine {

void GameLoop::Frame(double unscaledSeconds, const InputFrame& input) {
    // NaN would pass through clamp and stay in the accumulator for good.
    const double dt =
        std::isfinite(unscaledSeconds) ? std::clamp(unscaledSeconds, 0.0, kMaxFrameTime) : 0.0;
    ClockState& clock = EngineState::Current().clock;
    const double scaled = dt * clock.timeScale;
    clock.unscaledDelta = static_cast<float>(dt);
    clock.delta = static_cast<float>(scaled);
    clock.unscaledTime += dt;
    Input::Apply(input);

    Scene* scene = SceneManager::GetActiveScene();
    _accumulator += scaled;
    _stepsLastFrame = 0;
    // A small tolerance keeps 0.1 s from counting as 4.999 steps of 0.02 s.
    const double step = clock.fixedDelta;
    // With 0.05 s owed and a 0.02 s step, two steps run and about 0.01 s stays.
    while (_accumulator + 1e-9 >= step) {
        _accumulator -= step;
        ++_stepsLastFrame;
        _fixedTime += step;
        clock.time = _fixedTime;
        clock.inFixedStep = true;
        if (scene != nullptr) {
            scene->RunFixedStep();
        }
        clock.inFixedStep = false;
    }
    // Update sees the frame's own time, which runs ahead of the fixed steps by the remainder.
    _frameTime += scaled;
    clock.time = _frameTime;

    if (scene != nullptr) {
        UiSystem::Process(*scene);
        AccessibleUi::Update(UiKeyFocus::Process(*scene));
        scene->RunUpdate();
        scene->RunLateUpdate();
        // Cleared just before refilling, so the queue outlives the frame for the renderer to read.
        Gui::Clear();
        scene->RunGui();
        scene->EndOfFrame();
    }
    SceneManager::ApplyPending();
    ++clock.frameCount;
}

}  // namespace engine
