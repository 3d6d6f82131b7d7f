// A plain rounded rectangle for panels and buttons: white with a soft top light and a darker
// rim, tinted by the colour it is drawn with, stretched by its corners.
#pragma once

#include "engine/assets/Sprite.h"

namespace engine {

class Panel {
public:
    // `radius`: corner radius in pixels (above 2); `raised` lifts the light face a little.
    static Sprite Make(float radius, bool raised);
};

}  // namespace engine
