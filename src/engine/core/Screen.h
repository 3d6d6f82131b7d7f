// The screen (window or canvas) size in pixels and its density; the backend keeps it current.
#pragma once

namespace engine {

class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    // Dots per inch; 0 when unknown.
    static float dpi() { return _dpi; }
    static void Set(int width, int height, float dpi);

private:
    // Headless runs see a portrait phone screen of the working size.
    static inline int _width = 768;
    static inline int _height = 1280;
    static inline float _dpi = 160.0f;
};

}  // namespace engine
