// Turns the primary pointer into taps on the interface: the topmost raycast target under
// the pointer takes the press; a release on the same button clicks it.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Scene;
class UiButton;
class UiImage;

class UiSystem {
public:
    // Screen pixels (origin bottom-left) to canvas units (origin top-left; see ScreenLayout).
    static glm::vec2 ToWorking(const glm::vec2& pixels);
    // The topmost raycast-target image at a working-unit point, or null.
    static UiImage* HitTest(Scene& scene, const glm::vec2& working);
    // Reads this frame's pointer input and clicks buttons (called once per frame).
    static void Process(Scene& scene);
    // Whether the primary pointer is held on a press that began on a button: such a press is
    // a tap on the interface, so the world must not read it as a drag.
    static bool PressOnButton();
    // Forgets the pressed button (its scene is going away).
    static void Reset();
};

}  // namespace engine
