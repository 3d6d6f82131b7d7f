// The story's episode pictures, drawn in code as comic pages: two or three inked panels of
// flat, soft-edged pictures with no words in them, so they read the same in every language.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Image.h"

namespace art {

class ComicPage {
public:
    // The page "1" to "8", or "8b" (the ending's second page); an empty image for any other.
    static engine::Image Draw(const std::string& page);
    // The pages there are, in story order.
    static std::vector<std::string> Pages();
};

}  // namespace art
