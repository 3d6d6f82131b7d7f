// The screen (window or canvas) size in pixels and its density, kept in the engine state;
// the backend keeps it current.
#pragma once

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // Dots per inch; 0 when unknown.
    static float dpi();
    static void Set(int width, int height, float dpi);
};

}  // namespace engine
