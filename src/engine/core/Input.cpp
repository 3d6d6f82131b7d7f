#include "engine/core/Input.h"

namespace engine {

bool Input::GetKeyDown(KeyCode key) {
    return _down.count(key) > 0;
}

bool Input::GetKey(KeyCode key) {
    return _held.count(key) > 0 || _down.count(key) > 0;
}

bool Input::GetKeyUp(KeyCode key) {
    return _up.count(key) > 0;
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && _pointerDown;
}

bool Input::GetMouseButton(int button) {
    return button == 0 && (_pointerHeld || _pointerDown);
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && _pointerUp;
}

glm::vec3 Input::mousePosition() {
    return {_pointer.x, _pointer.y, 0.0f};
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        return Touch{};
    }
    return _touches[static_cast<size_t>(index)];
}

void Input::Apply(const InputFrame& frame) {
    _down.clear();
    _up.clear();
    for (KeyCode k : frame.pressed) {
        _down.insert(k);
        _held.insert(k);
    }
    for (KeyCode k : frame.released) {
        _up.insert(k);
        _held.erase(k);
    }
    _pointerDown = frame.pointerHeld && !_pointerHeld;
    _pointerUp = !frame.pointerHeld && _pointerHeld;
    _pointerHeld = frame.pointerHeld;
    _pointer = frame.pointerPosition;
    _touches = frame.touches;
}

void Input::Reset() {
    _held.clear();
    _pointerHeld = false;
    Apply(InputFrame{});
}

}  // namespace engine
