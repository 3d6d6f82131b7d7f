// The story's episode pictures, drawn in code as comic pages: two or three inked panels of
// flat, soft-edged pictures with no words in them, so they read the same in every language.
#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

class ComicPage {
public:
    // The page "1" to "8", or "8b" (the ending's second page); an empty image for any other.
    static Image Draw(const std::string& page);
};

}  // namespace engine
