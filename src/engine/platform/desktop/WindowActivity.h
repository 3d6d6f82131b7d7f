// Whether the game window is in front of the player: it pauses the game when the window loses
// the focus or is minimised and lets it resume when it is back, once each way, as a phone does
// when the game goes to the background.
#pragma once

#include <optional>

namespace engine {

class WindowActivity {
public:
    void SetFocused(bool focused) { _focused = focused; }
    void SetMinimised(bool minimised) { _minimised = minimised; }
    bool active() const { return _focused && !_minimised; }

    // Tells the active scene once when the window stopped or started being active since the
    // last call; gives whether it is now paused, or nothing when nothing changed.
    std::optional<bool> Apply();

private:
    bool _focused = true;
    bool _minimised = false;
    bool _paused = false;  // what the scene was last told
};

}  // namespace engine
