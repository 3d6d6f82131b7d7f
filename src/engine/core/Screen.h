// The screen (window or canvas) size in pixels, its density and its safe area (what notches,
// rounded corners and home indicators leave), kept in the engine state; the backend keeps
// them current.
#pragma once

namespace engine {

class Screen {
public:
    // Pixels along each edge that the device covers or reserves.
    struct Insets {
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        float left = 0.0f;
    };

    static int width();
    static int height();
    // Dots per inch; 0 when unknown.
    static float dpi();
    static void Set(int width, int height, float dpi);
    static Insets safeArea();
    // Negative insets count as none.
    static void SetSafeArea(const Insets& insets);
};

}  // namespace engine
