// The interface's key focus: Tab (Shift+Tab back) and the arrow keys move it between the buttons
// of the topmost key group (UiKeyGroup) that a tap could reach, Return presses the focused one.
// A screen without a group lets Tab walk all its reachable buttons and leaves the arrows to the
// game. Nothing is focused until a key moves the focus, so pointer players never see it.
#pragma once

#include <vector>

namespace engine {

class Scene;
class UiButton;

class UiKeyFocus {
public:
    // Reads this frame's keys and moves or presses the focus (called once per frame); gives
    // the buttons the keys walk now.
    static std::vector<UiButton*> Process(Scene& scene);
    // The focused button while keys are in use, or null.
    static UiButton* Focused();
    // The buttons the keys walk now, in reading order (top to bottom, left to right).
    static std::vector<UiButton*> Reachable(Scene& scene);
    // Puts the focus on `button` (null: nowhere), as the page does when its own focus moves.
    static void Focus(UiButton* button);
    // Forgets the focus (its scene is going away).
    static void Reset();
};

}  // namespace engine
