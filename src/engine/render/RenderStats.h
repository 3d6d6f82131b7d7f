// What one frame cost the GPU: draw calls and triangles, for the benchmark and tuning.
#pragma once

namespace engine {

struct RenderStats {
    long drawCalls = 0;
    long triangles = 0;

    void Add(long calls, long tris) {
        drawCalls += calls;
        triangles += tris;
    }
};

}  // namespace engine
