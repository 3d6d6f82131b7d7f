// One frame of the game: apply the frame's input, run the fixed steps the clock owes, then
// update, late update, interface drawing, destruction and any scene change. Desktop and
// browser feed it real frame times; headless runs feed it a virtual clock.
#pragma once

#include "engine/core/InputFrame.h"

namespace engine {

class GameLoop {
public:
    // Frame times above this are cut, so a stall does not run a burst of fixed steps.
    static constexpr double kMaxFrameTime = 1.0 / 3.0;

    void Frame(double unscaledSeconds, const InputFrame& input);
    int fixedStepsLastFrame() const { return _stepsLastFrame; }

private:
    double _accumulator = 0.0;
    double _fixedTime = 0.0;
    double _frameTime = 0.0;
    int _stepsLastFrame = 0;
};

}  // namespace engine
