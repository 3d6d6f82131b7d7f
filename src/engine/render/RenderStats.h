// What frames cost the GPU: draw calls and triangles of one frame, and how many frames were
// drawn in full or shown from the kept copy of an unchanged one; for the benchmark and tuning.
#pragma once

namespace engine {

struct RenderStats {
    long drawCalls = 0;
    long triangles = 0;
    long framesDrawn = 0;   // since the renderer started
    long framesReused = 0;  // shown from the copy, not drawn
    long uploads = 0;       // pictures, smaller copies, models and shader programs made in it

    void Add(long calls, long tris) {
        drawCalls += calls;
        triangles += tris;
    }
};

}  // namespace engine
