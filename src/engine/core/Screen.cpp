/*
 * Reads and writes the screen values in the current engine state, with the setters clamping what
 * they store.
 */
#include "engine/core/Screen.h"

#include <algorithm>

#include "engine/core/EngineState.h"

namespace engine {

int Screen::width() {
    return EngineState::Current().screen.width;
}

int Screen::height() {
    return EngineState::Current().screen.height;
}

float Screen::dpi() {
    return EngineState::Current().screen.dpi;
}

// Set(0, 0, -1) stores 1, 1 and 0: the size stays positive, so ratios taken from it never divide
// by zero, and a negative density becomes unknown.
void Screen::Set(int width, int height, float dpi) {
    ScreenState& s = EngineState::Current().screen;
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
    s.dpi = std::max(dpi, 0.0f);
}

Screen::Insets Screen::safeArea() {
    return EngineState::Current().screen.safeArea;
}

void Screen::SetSafeArea(const Insets& insets) {
    EngineState::Current().screen.safeArea = {
        std::max(insets.top, 0.0f), std::max(insets.right, 0.0f), std::max(insets.bottom, 0.0f),
        std::max(insets.left, 0.0f)};
}

}  // namespace engine
