// Captions: a line or lines of text drawn white from the font into a picture of their own
// size, for sprites named "text:<utf8>".
#pragma once

#include <string>

#include "engine/assets/Image.h"

namespace engine {

class Font;

class Caption {
public:
    // `font` null or not loaded: a 1 x 1 transparent picture.
    static Image Draw(const std::string& text, const Font* font);
};

}  // namespace engine
