// Runs the game without a window on a virtual clock: every frame lasts exactly the same
// time and the input comes from a recording (or nothing), so the run is reproducible.
#pragma once

#include <optional>

#include "engine/headless/InputRecording.h"

namespace engine {

class GameLoop;

class HeadlessRunner {
public:
    HeadlessRunner(GameLoop& loop, double frameTime) : _loop(loop), _frameTime(frameTime) {}

    // Plays `replay` frame by frame (if any), then idle frames, for `frames` frames in all or
    // until the game quits. The input of every frame played goes into `record` when given.
    long Run(long frames, const InputRecording* replay, InputRecording* record);

private:
    GameLoop& _loop;
    double _frameTime;
};

}  // namespace engine
