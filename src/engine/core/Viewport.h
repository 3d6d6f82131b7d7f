// A rectangle of the framebuffer in pixels, for drawing into and reading back.
#pragma once

namespace engine {

struct Viewport {
    int x = 0;  // pixels from the framebuffer's bottom-left corner
    int y = 0;
    int width = 1;
    int height = 1;
};

}  // namespace engine
