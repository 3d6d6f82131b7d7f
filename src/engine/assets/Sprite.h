// A picture for the interface or a 3D billboard, with the nine-slice corner size it keeps when
// stretched.
#pragma once

#include "engine/assets/Image.h"

namespace engine {

struct Sprite {
    Image image;
    // Corner size in image pixels kept unscaled when the picture is stretched (0: stretch all).
    int border = 0;
};

}  // namespace engine
