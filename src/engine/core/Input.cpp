/*
 * Turns each InputFrame into per-frame state and answers queries from it. Apply derives the
 * pointer's down and up edges by comparing the new frame with the held flag of the last one, while
 * key edges come listed in the frame. Edges last until the next Apply, so repeated queries within
 * a frame agree.
 */
#include "engine/core/Input.h"

#include "engine/core/Application.h"
#include "engine/core/EngineState.h"

namespace engine {
namespace {

InputState& State() {
    return EngineState::Current().input;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return State().down.count(key) > 0;
}

bool Input::GetKey(KeyCode key) {
    const InputState& s = State();
    // A key pressed and released within one frame is already gone from held, yet still reads as
    // pressed for that frame.
    return s.held.count(key) > 0 || s.down.count(key) > 0;
}

bool Input::GetKeyUp(KeyCode key) {
    return State().up.count(key) > 0;
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().pointerDown;
}

bool Input::GetMouseButton(int button) {
    const InputState& s = State();
    return button == 0 && (s.pointerHeld || s.pointerDown);
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().pointerUp;
}

float Input::mouseWheel() {
    return State().wheel;
}

glm::vec3 Input::mousePosition() {
    const InputState& s = State();
    return {s.pointer.x, s.pointer.y, 0.0f};
}

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        return Touch{};
    }
    return State().touches[static_cast<size_t>(index)];
}

bool Input::HasKeyboard() {
    return !Application::isMobilePlatform() || State().anyKey;
}

bool Input::KeysInUse() {
    const InputState::Kind last = State().last;
    return last == InputState::Kind::Key || (last == InputState::Kind::None && HasKeyboard());
}

void Input::Apply(const InputFrame& frame) {
    InputState& s = State();
    if (!frame.pressed.empty()) {
        s.last = InputState::Kind::Key;
        s.anyKey = true;
    }
    // Checked after the keys, so a pointer press in the same frame as a key wins; keeping the
    // pointer held does not count again.
    if (frame.pointerHeld && !s.pointerHeld) {
        s.last = InputState::Kind::Pointer;
    }
    s.down.clear();
    s.up.clear();
    for (KeyCode k : frame.pressed) {
        s.down.insert(k);
        s.held.insert(k);
    }
    for (KeyCode k : frame.released) {
        s.up.insert(k);
        s.held.erase(k);
    }
    // Both edges need the old pointerHeld, so they come before its update.
    s.pointerDown = frame.pointerHeld && !s.pointerHeld;
    s.pointerUp = !frame.pointerHeld && s.pointerHeld;
    s.pointerHeld = frame.pointerHeld;
    s.pointer = frame.pointerPosition;
    s.wheel = frame.wheel;
    s.touches = frame.touches;
}

}  // namespace engine
