// Where the shown interface lands on the screen, for tests and the browser page's test hook:
// every tappable button and every text label of the scene, in screen pixels from the
// top-left, with the screen, its safe area and the interface scale.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Scene;

class UiSurvey {
public:
    // {"screen": [w, h], "safeArea": [top, right, bottom, left], "scale": pixels per unit,
    //  "buttons": [{"name", "rect": [x, y, w, h]}], "texts": [{"name", "size", "rect"}]}
    // Only what is active and visible is listed unless `hiddenToo` (hidden windows are then
    // measured where they would open); text sizes are in pixels.
    static nlohmann::json Capture(Scene& scene, bool hiddenToo = false);
};

}  // namespace engine
