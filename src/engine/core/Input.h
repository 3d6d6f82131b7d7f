// The input components read: keys pressed this frame, the primary pointer, the touches,
// all from the InputFrame the loop applied at the start of the frame (kept in the engine
// state).
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/InputFrame.h"

namespace engine {

class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Button 0 is the primary pointer; other buttons are never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, origin bottom-left, z = 0.
    static glm::vec3 mousePosition();
    // Mouse wheel steps this frame: positive rolled away from the player, negative towards.
    static float mouseWheel();
    static int touchCount();
    // The i-th touch; a default touch when i is out of range.
    static Touch GetTouch(int index);

    // Whether the player has a keyboard to read key names from: always off a touch screen's
    // device, and on one once a key went down.
    static bool HasKeyboard();
    // Whether the last thing the player used was a key (or, before any input, whether the
    // device has a keyboard): key captions and the key focus show only then.
    static bool KeysInUse();

    // Makes `frame` the current frame's input (called by the loop once per frame).
    static void Apply(const InputFrame& frame);
};

}  // namespace engine
