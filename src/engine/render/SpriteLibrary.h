// The game's pictures by name, drawn by our code: panels and buttons, icons, portraits as
// simple faces, the story's comic pages, and captions ("text:<utf8>") rendered from the font. Any
// other name gets a plain rounded rectangle, so a missing picture is visible but harmless.
#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

class Font;

struct Sprite {
    Image image;
    // Corner size in image pixels kept unscaled when the picture is stretched (0: stretch all).
    int border = 0;
};

class SpriteLibrary {
public:
    static constexpr const char* kTextPrefix = "text:";
    // "story:<page>" is an episode's comic page; unknown pages fall back like any other name.
    static constexpr const char* kStoryPrefix = "story:";

    // The picture for `name`; `font` draws captions (null or not loaded: an empty caption).
    static Sprite Make(const std::string& name, const Font* font);
};

}  // namespace engine
