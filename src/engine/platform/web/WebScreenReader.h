// The page's side of AccessibleUi: after each frame whose list changed, the shown buttons
// become real buttons of the page (#ruva-buttons), each laid transparent over the button it
// stands for, named in the player's language, in the drawn reading order, so a screen reader
// and the Tab key find them; pressing or focusing one does it in the game. The game's lines
// to say go into the page's live region (#ruva-live).
#pragma once

#include <cstdint>

namespace engine {

class WebScreenReader {
public:
    // Brings the page up to date with the frame just run; `cssPerPixel` turns screen pixels
    // into the page's CSS pixels.
    void Publish(float cssPerPixel);

    // Whether the page's keyboard focus is on one of the mirrored buttons (Return and Space
    // then press it the page's way, not the game's).
    static bool HasFocus();

private:
    std::uint64_t _shown = ~std::uint64_t{0};
    float _cssPerPixel = 0.0f;
};

}  // namespace engine
