// The windowed main loop: events, one InputFrame, one game frame at the real frame time,
// render, swap; until the window closes or the game quits.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/InputFrame.h"
#include "engine/platform/desktop/WindowLook.h"

namespace engine {

class AssetRegistry;

// What a benchmark run plays: `script` frame by frame on a clock of `frameTime` a frame (the
// window's own input is ignored meanwhile), then idle frames. The `frames` frames measured
// start after the script, or at frame `warmup` of it when that is set (>= 0), so a run
// through the level is measured with its input. With no script the game runs on the real
// clock. A non-empty `screenshot` is written after the last frame, to show what was measured;
// with `coverage`, the share of the picture each kind of draw shows in it is printed (drawn
// offscreen once more, which costs memory the measured frames did not).
struct BenchmarkPlan {
    long frames = 600;
    std::vector<InputFrame> script;
    double frameTime = 1.0 / 60.0;
    std::filesystem::path screenshot;
    long warmup = -1;
    bool coverage = false;
};

class DesktopRunner {
public:
    // Runs the current engine's loop on the active scene in a window that looks as `look` says,
    // drawing and playing `assets`. `frames` < 0: no limit; a non-empty `screenshot` is written
    // after the last frame. Returns the program's exit status.
    static int Run(const AssetRegistry& assets, const WindowLook& look, long frames,
                   const std::filesystem::path& screenshot);
    // Runs `plan` on the active scene in a 768 x 1280 window without waiting for the display,
    // then prints to `out` the wall clock (Unix ns) at the first swapped frame, the median and
    // 99th-percentile time of the measured frames, the draw calls and triangles of the last one,
    // and how many of them were drawn and how many shown from the copy of an unchanged frame.
    static int Benchmark(const AssetRegistry& assets, const BenchmarkPlan& plan, std::ostream& out);
};

}  // namespace engine
