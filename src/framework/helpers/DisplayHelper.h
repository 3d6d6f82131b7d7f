// The game is laid out for a 768 x 1280 portrait box; this gives the scale that fits the box
// to the real screen (see ScreenLayout) and converts engine screen points (origin bottom
// left) to layout points.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class DisplayHelper {
public:
    static inline const glm::vec2 WorkingScreenSize{768.0f, 1280.0f};
    // Pixels per working unit; 0 until first computed. Kept in the running game's state.
    static float& ScreenScale();

    static void UpdateScreenSacle();

    // Engine pixels with the origin moved to the top left; z is kept.
    static glm::vec2 EngineToNormalCoord(glm::vec2 position);
    static glm::vec3 EngineToNormalCoord(glm::vec3 position);
    // Engine pixels to working-size units with a top-left origin; z is scaled too.
    static glm::vec2 EngineToScreenCoord(glm::vec2 position);
    static glm::vec3 EngineToScreenCoord(glm::vec3 position);

private:
    // The scale of the screen as it is now.
    static float Scale();
};
