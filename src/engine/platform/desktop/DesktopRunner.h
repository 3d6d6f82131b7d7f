// The windowed main loop: events, one InputFrame, one game frame at the real frame time,
// render, swap; until the window closes or the game quits.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace engine {

class AssetRegistry;

class DesktopRunner {
public:
    // Runs the current engine's loop on the active scene in a window titled `title`, drawing
    // and playing `assets`. `frames` < 0: no limit; a non-empty `screenshot` is written after the
    // last frame. Returns the program's exit status.
    static int Run(const AssetRegistry& assets, const std::string& title, long frames,
                   const std::filesystem::path& screenshot);
    // Renders `frames` frames of the active scene in a 768 x 1280 window without waiting for
    // the display, then prints the median and 99th-percentile frame time and the draw calls
    // and triangles of a frame to `out`.
    static int Benchmark(const AssetRegistry& assets, long frames, std::ostream& out);
};

}  // namespace engine
