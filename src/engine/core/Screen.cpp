#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {

void Screen::Set(int width, int height, float dpi) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _dpi = std::max(dpi, 0.0f);
}

}  // namespace engine
