// Fits the interface, laid out for a 768 x 1280 working box, to any screen with no bars: one
// scale (the largest at which the box fits the screen's safe area) turns the whole screen
// into a canvas of working units at least the box's size, which elements anchor into.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Screen.h"

namespace engine {

class ScreenLayout {
public:
    static constexpr float kWorkingWidth = 768.0f;
    static constexpr float kWorkingHeight = 1280.0f;

    // Pixels per working unit for a screen of `size` pixels (never zero).
    static float Scale(glm::vec2 size, const Screen::Insets& safe);
    // The whole screen in working units: the box's size in one direction, more in the other.
    static glm::vec2 Extent(glm::vec2 size, const Screen::Insets& safe);
    // The safe area in working units from the canvas's top-left: x, y, width, height. It holds
    // the working box in both directions.
    static glm::vec4 SafeBox(glm::vec2 size, const Screen::Insets& safe);

    // The same for the current Screen.
    static float scale();
    static glm::vec2 extent();
    static glm::vec4 safeBox();
    // Screen pixels (origin bottom-left) to canvas units (origin top-left), and back.
    static glm::vec2 ToCanvas(glm::vec2 pixels);
    static glm::vec2 ToPixels(glm::vec2 canvas);

    // The vertical field of view for a screen of `aspect` (width / height) from one designed
    // for the working box: a taller screen widens it so the sides stay in view and more is
    // seen above and below; a wider one keeps it and sees more at the sides.
    static float VerticalFieldOfView(float designedDegrees, float aspect);

    // The first window size: 80% of the monitor height at the box's aspect, narrowed to fit
    // the monitor's width; 450 x 750 when the monitor is unknown.
    static glm::ivec2 DefaultWindowSize(int monitorWidth, int monitorHeight);
};

}  // namespace engine
