/*
 * Drives the game loop for a set number of frames at a fixed frame time, feeding it recorded
 * input.
 */
#include "engine/headless/HeadlessRunner.h"

#include "engine/core/Application.h"
#include "engine/core/GameLoop.h"

namespace engine {

long HeadlessRunner::Run(long frames, const InputRecording* replay, InputRecording* record) {
    long played = 0;
    for (; played < frames && !Application::quitRequested(); ++played) {
        const size_t i = static_cast<size_t>(played);
        // Past the end of the replay, default-constructed input is used and still recorded.
        const InputFrame input =
            replay != nullptr && i < replay->frames.size() ? replay->frames[i] : InputFrame{};
        _loop.Frame(_frameTime, input);
        if (record != nullptr) {
            record->frames.push_back(input);
        }
    }
    // Lower than `frames` if the game quit early.
    return played;
}

}  // namespace engine
