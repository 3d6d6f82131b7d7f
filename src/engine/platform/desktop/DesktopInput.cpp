/*
 * Gathers key, button, cursor and wheel events as they arrive and hands them over as one
 * InputFrame when BuildFrame runs. Keyboard and gamepad keep separate sets of held keys, and
 * SetHeld queues a press or release when their combined state changes. The pointer button becomes
 * a held flag plus a single touch, whose phase AddTouch derives from what the previous frame
 * reported. BuildFrame empties the queues, so it belongs once per frame, after that frame's events
 * and SetPad.
 */
#include "engine/platform/desktop/DesktopInput.h"

#include <algorithm>
#include <utility>

#include <GLFW/glfw3.h>

namespace engine {

// Edges come from the union of both sources. With Space held on the keyboard, pressing pad A
// queues nothing, and letting go of the keyboard key while A stays down queues no release either.
void DesktopInput::SetHeld(std::set<KeyCode>& source, KeyCode key, bool held) {
    // Unchanged state stops here, so SetPad can pass the whole pad each frame without queueing
    // repeats.
    if (key == KeyCode::None || (source.count(key) > 0) == held) {
        return;
    }
    // Has to be read before the set changes, as Held looks at both sets.
    const bool before = Held(key);
    if (held) {
        source.insert(key);
    } else {
        source.erase(key);
    }
    if (Held(key) != before) {
        (held ? _pressed : _released).push_back(key);
    }
}

void DesktopInput::OnKey(KeyCode key, bool down) {
    SetHeld(_keys, key, down);
}

void DesktopInput::OnPointerButton(bool down) {
    // The release leaves _pressPending alone, so a click that is over before the next BuildFrame
    // is still seen there.
    if (down && !_buttonDown) {
        _pressPending = true;
    }
    _buttonDown = down;
}

void DesktopInput::OnPointerMoved(const glm::vec2& pixels) {
    _pointer = pixels;
}

void DesktopInput::SetPad(const PadState& pad) {
    SetHeld(_pad, KeyCode::UpArrow, pad.up);
    SetHeld(_pad, KeyCode::DownArrow, pad.down);
    SetHeld(_pad, KeyCode::LeftArrow, pad.left);
    SetHeld(_pad, KeyCode::RightArrow, pad.right);
    SetHeld(_pad, KeyCode::Space, pad.a);
}

void DesktopInput::AddTouch(InputFrame& frame) {
    Touch touch;
    touch.position = _pointer;
    if (!_touching) {
        touch.phase = TouchPhase::Began;
    } else {
        touch.deltaPosition = _pointer - _lastTouch;
        if (!frame.pointerHeld) {
            touch.phase = TouchPhase::Ended;
        } else {
            touch.phase =
                touch.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
    }
    frame.touches.push_back(touch);
    _lastTouch = _pointer;
    _touching = frame.pointerHeld;
}

InputFrame DesktopInput::BuildFrame() {
    InputFrame frame;
    frame.pressed = std::exchange(_pressed, {});
    frame.released = std::exchange(_released, {});
    frame.pointerPosition = _pointer;
    frame.wheel = std::exchange(_wheel, 0.0f);
    // A click that went down and up between two frames still shows as held for one frame,
    // so taps are never lost; the release is reported on the next frame.
    bool held = _buttonDown || _pressPending;
    if (_pressPending && _touching) {
        // Released and pressed again since the last frame: this frame ends the old touch,
        // the next one begins the new touch.
        held = false;
    } else {
        // Left set in the branch above, so the new press still counts on the next frame even if
        // the button is up again by then.
        _pressPending = false;
    }
    frame.pointerHeld = held;
    // The frame after a release needs one more touch to carry Ended: a quick click gives held with
    // Began, then not held with Ended.
    if (held || _touching) {
        AddTouch(frame);
    }
    return frame;
}

// GLFW names keys by their place on a US keyboard, so on other layouts the printed letter can
// differ: the key marked Z on a German keyboard arrives as GLFW_KEY_Y.
KeyCode DesktopInput::FromGlfwKey(int glfwKey) {
    switch (glfwKey) {
        case GLFW_KEY_UP:
            return KeyCode::UpArrow;
        case GLFW_KEY_DOWN:
            return KeyCode::DownArrow;
        case GLFW_KEY_LEFT:
            return KeyCode::LeftArrow;
        case GLFW_KEY_RIGHT:
            return KeyCode::RightArrow;
        case GLFW_KEY_Q:
            return KeyCode::Q;
        case GLFW_KEY_T:
            return KeyCode::T;
        case GLFW_KEY_I:
            return KeyCode::I;
        case GLFW_KEY_M:
            return KeyCode::M;
        case GLFW_KEY_W:
            return KeyCode::W;
        case GLFW_KEY_A:
            return KeyCode::A;
        case GLFW_KEY_S:
            return KeyCode::S;
        case GLFW_KEY_D:
            return KeyCode::D;
        case GLFW_KEY_E:
            return KeyCode::E;
        case GLFW_KEY_SPACE:
            return KeyCode::Space;
        case GLFW_KEY_ESCAPE:
            return KeyCode::Escape;
        case GLFW_KEY_TAB:
            return KeyCode::Tab;
        case GLFW_KEY_LEFT_SHIFT:
            return KeyCode::LeftShift;
        case GLFW_KEY_RIGHT_SHIFT:
            return KeyCode::RightShift;
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            return KeyCode::Return;
        case GLFW_KEY_BACKSPACE:
            return KeyCode::Backspace;
        case GLFW_KEY_DELETE:
            return KeyCode::Delete;
        case GLFW_KEY_F11:
            return KeyCode::F11;
        case GLFW_KEY_C:
            return KeyCode::C;
        case GLFW_KEY_F:
            return KeyCode::F;
        case GLFW_KEY_G:
            return KeyCode::G;
        case GLFW_KEY_N:
            return KeyCode::N;
        case GLFW_KEY_V:
            return KeyCode::V;
        case GLFW_KEY_O:
            return KeyCode::O;
        case GLFW_KEY_P:
            return KeyCode::P;
        case GLFW_KEY_X:
            return KeyCode::X;
        case GLFW_KEY_Y:
            return KeyCode::Y;
        case GLFW_KEY_Z:
            return KeyCode::Z;
        case GLFW_KEY_MINUS:
        case GLFW_KEY_KP_SUBTRACT:
            return KeyCode::Minus;
        case GLFW_KEY_EQUAL:
        case GLFW_KEY_KP_ADD:
            return KeyCode::Equals;
        default:
            return KeyCode::None;
    }
}

// With no usable pad everything stays false, so unplugging one while a button is down makes SetPad
// release that key.
DesktopInput::PadState DesktopInput::ReadPad() {
    PadState pad;
    for (int id = GLFW_JOYSTICK_1; id <= GLFW_JOYSTICK_LAST; ++id) {
        GLFWgamepadstate state;
        // Joysticks without a gamepad mapping are passed over, since the meaning of their buttons
        // is unknown.
        if (glfwJoystickIsGamepad(id) && glfwGetGamepadState(id, &state)) {
            pad.up = state.buttons[GLFW_GAMEPAD_BUTTON_DPAD_UP] == GLFW_PRESS;
            pad.down = state.buttons[GLFW_GAMEPAD_BUTTON_DPAD_DOWN] == GLFW_PRESS;
            pad.left = state.buttons[GLFW_GAMEPAD_BUTTON_DPAD_LEFT] == GLFW_PRESS;
            pad.right = state.buttons[GLFW_GAMEPAD_BUTTON_DPAD_RIGHT] == GLFW_PRESS;
            pad.a = state.buttons[GLFW_GAMEPAD_BUTTON_A] == GLFW_PRESS;
            break;
        }
    }
    return pad;
}

}  // namespace engine
