// Turns window events (keys, mouse, gamepad) into one InputFrame per frame. The mouse is the
// primary pointer and also a first touch, since the game reads swipes from touches.
#pragma once

#include <set>

#include <glm/vec2.hpp>

#include "engine/core/InputFrame.h"

namespace engine {

class DesktopInput {
public:
    // The gamepad buttons the game uses: the d-pad stands for the arrows and A for Space.
    struct PadState {
        bool up = false;
        bool down = false;
        bool left = false;
        bool right = false;
        bool a = false;
    };

    // A key went down or up; repeats while held are ignored.
    void OnKey(KeyCode key, bool down);
    // Mouse button 0 went down or up.
    void OnPointerButton(bool down);
    // The cursor moved, in framebuffer pixels (origin bottom-left).
    void OnPointerMoved(const glm::vec2& pixels);
    // The wheel turned by `steps` (away from the player positive).
    void OnWheel(float steps) { _wheel += steps; }
    void SetPad(const PadState& pad);
    // The frame's input; clears the events collected since the last call.
    InputFrame BuildFrame();

    // The game's key for a GLFW key code; None for keys the game does not read.
    static KeyCode FromGlfwKey(int glfwKey);
    // The first connected gamepad's buttons (all up when there is none).
    static PadState ReadPad();

private:
    bool Held(KeyCode key) const { return _keys.count(key) > 0 || _pad.count(key) > 0; }
    void SetHeld(std::set<KeyCode>& source, KeyCode key, bool held);
    void AddTouch(InputFrame& frame);

    std::set<KeyCode> _keys;  // held on the keyboard
    std::set<KeyCode> _pad;   // held on the gamepad
    std::vector<KeyCode> _pressed;
    std::vector<KeyCode> _released;
    glm::vec2 _pointer{0.0f};
    float _wheel = 0.0f;  // steps since the last frame
    glm::vec2 _lastTouch{0.0f};
    bool _buttonDown = false;    // the button as the mouse has it now
    bool _pressPending = false;  // went down since the last frame
    bool _touching = false;      // a touch was reported last frame
};

}  // namespace engine
