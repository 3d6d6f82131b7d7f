/*
 * Collects browser events as they arrive and hands them out as one InputFrame per BuildFrame call.
 * Real fingers and the mouse button share one map of fingers, the mouse under the key kMouse.
 * Events move a finger or mark it as lifted; its entry stays until BuildFrame has reported the
 * end. One finger at a time is the primary and drives the pointer. BuildFrame empties the key
 * lists and advances the touch phases, so a second call in the same frame would lose input for the
 * first reader.
 */
#include "engine/platform/web/WebInput.h"

#include <algorithm>
#include <utility>

namespace engine {

// Gives the smallest id not in the map: with 0 and 2 taken, 1. Lifted fingers still count until
// their end is reported, so two touches in one frame never share an id.
int WebInput::FreeId() const {
    std::set<int> used;
    for (const auto& [key, finger] : _fingers) {
        used.insert(finger.id);
    }
    int id = 0;
    while (used.count(id) > 0) {
        ++id;
    }
    return id;
}

void WebInput::Press(long key, const glm::vec2& position) {
    auto found = _fingers.find(key);
    if (found != _fingers.end()) {
        if (!found->second.up) {
            // A second press of a finger that is still down counts as a move: it keeps its id and
            // does not begin again.
            found->second.position = position;
            return;
        }
        // The browser reused the identifier of a finger whose lift is not reported yet: the
        // old finger moves to a key of its own so its end is still reported.
        Finger old = found->second;
        // The copy above is needed because erase invalidates the iterator. Orders are unique, so
        // the new keys are too: order 5 gives -7.
        _fingers.erase(found);
        _fingers.emplace(-2 - old.order, old);
        // The roles name fingers by key and have to follow the renamed one, or the new finger
        // would pass for the old primary.
        for (std::optional<long>* role : {&_primary, &_nextPrimary}) {
            if (*role == key) {
                *role = -2 - old.order;
            }
        }
    }
    // Has to be worked out before the new finger is added. A finger that lands while another is
    // down gets no role, and does not inherit one when the primary lifts.
    const bool screenEmpty = std::none_of(_fingers.begin(), _fingers.end(),
                                          [](const auto& entry) { return !entry.second.up; });
    // On an empty screen whose last primary's lift is not reported yet, the new finger
    // takes over once it is.
    if (screenEmpty) {
        (_primary ? _nextPrimary : _primary) = key;
    }
    Finger finger;
    finger.id = FreeId();
    finger.position = position;
    finger.reported = position;
    finger.began = true;
    finger.order = _nextOrder++;
    _fingers.emplace(key, finger);
    _lastPointer = position;
}

// Marks the end for BuildFrame to report. The first lift wins: a mouse press canceled by a touch
// stays canceled when the button's own release arrives.
void WebInput::Lift(long key, bool canceled) {
    auto found = _fingers.find(key);
    if (found == _fingers.end() || found->second.up) {
        return;
    }
    found->second.up = true;
    found->second.canceled = canceled;
}

void WebInput::OnFinger(long domId, FingerEvent event, const glm::vec2& position) {
    // Browser identifiers are never negative; ours below zero stay apart from them.
    const long key = std::max(domId, 0L);
    switch (event) {
        case FingerEvent::Down:
            // A real finger takes over from a mouse press that the touch screen emulated.
            Lift(kMouse, true);
            // Comes after the mouse is lifted, so that the screen counts as empty and this finger
            // can become the next primary.
            Press(key, position);
            break;
        case FingerEvent::Move:
            if (auto found = _fingers.find(key); found != _fingers.end() && !found->second.up) {
                found->second.position = position;
                _lastPointer = position;
            }
            break;
        case FingerEvent::Up:
        case FingerEvent::Cancel:
            if (auto found = _fingers.find(key); found != _fingers.end() && !found->second.up) {
                found->second.position = position;
            }
            Lift(key, event == FingerEvent::Cancel);
            break;
    }
}

void WebInput::OnMouseButton(bool down) {
    if (!down) {
        Lift(kMouse, false);
        return;
    }
    // While a real finger is down, a mouse press is taken for its echo and dropped.
    const bool fingerDown = std::any_of(_fingers.begin(), _fingers.end(), [](const auto& entry) {
        return entry.first != kMouse && !entry.second.up;
    });
    if (!fingerDown) {
        Press(kMouse, _mouse);
    }
}

void WebInput::OnMouseMoved(const glm::vec2& position) {
    _mouse = position;
    _lastPointer = position;
    if (auto found = _fingers.find(kMouse); found != _fingers.end() && !found->second.up) {
        found->second.position = position;
    }
}

void WebInput::OnKey(KeyCode key, bool down) {
    // Drops repeated presses and releases of keys not held, so the two alternate for each key; a
    // release that arrives after ReleaseAll changes nothing.
    if (key == KeyCode::None || (_held.count(key) > 0) == down) {
        return;
    }
    if (down) {
        _held.insert(key);
        _pressed.push_back(key);
    } else {
        _held.erase(key);
        _released.push_back(key);
    }
}

void WebInput::ReleaseAll() {
    // Walks a copy, because OnKey erases from _held.
    for (const KeyCode key : std::set<KeyCode>(_held)) {
        OnKey(key, false);
    }
    for (auto& [key, finger] : _fingers) {
        if (!finger.up) {
            finger.up = true;
            finger.canceled = true;
        }
    }
}

// Gives the finger's state for this frame and makes its position the start of the next delta.
// Moves between frames add up: x from 10 to 14 to 20 is one delta of 10. Movement before the first
// report shows only in the position where the touch begins.
Touch WebInput::Report(Finger& finger) const {
    Touch touch;
    touch.fingerId = finger.id;
    touch.position = finger.position;
    if (finger.began) {
        // A tap that went down and up between two frames begins now and ends next frame.
        touch.phase = TouchPhase::Began;
    } else {
        touch.deltaPosition = finger.position - finger.reported;
        if (finger.up) {
            touch.phase = finger.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else {
            touch.phase =
                touch.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
    }
    finger.began = false;
    finger.reported = finger.position;
    return touch;
}

void WebInput::ReportPrimary(InputFrame& frame, const std::optional<Touch>& primary) const {
    frame.pointerPosition = primary ? primary->position : _lastPointer;
    // Already false in the frame that reports the end, so a quick tap is held for exactly one
    // frame.
    frame.pointerHeld =
        primary && primary->phase != TouchPhase::Ended && primary->phase != TouchPhase::Canceled;
}

InputFrame WebInput::BuildFrame() {
    InputFrame frame;
    frame.pressed = std::exchange(_pressed, {});
    frame.released = std::exchange(_released, {});
    std::vector<std::pair<long, Finger*>> byAge;
    for (auto& [key, finger] : _fingers) {
        byAge.emplace_back(key, &finger);
    }
    // Touches are listed in the order they were pressed, which the keys do not give. The pointers
    // stay valid because nothing is erased until the loop below is over.
    std::sort(byAge.begin(), byAge.end(),
              [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
    std::vector<long> finished;
    std::optional<Touch> primary;
    for (auto& [key, finger] : byAge) {
        const Touch touch = Report(*finger);
        frame.touches.push_back(touch);
        if (key == _primary) {
            primary = touch;
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            finished.push_back(key);
        }
    }
    for (const long key : finished) {
        _fingers.erase(key);
    }
    const auto gone = [this](const std::optional<long>& key) {
        return key && _fingers.count(*key) == 0;
    };
    // The waiting finger takes over only after the old primary has been reported as ended and
    // erased.
    if (gone(_primary)) {
        _primary = std::exchange(_nextPrimary, std::nullopt);
    }
    // The successor can be gone too: after two quick taps within one frame, both begin in this
    // report and both end in the next.
    if (gone(_primary)) {
        _primary.reset();
    }
    if (gone(_nextPrimary)) {
        _nextPrimary.reset();
    }
    // Uses the touch of the primary as it was before the takeover, so the pointer is released for
    // one frame between the old finger and the new one.
    ReportPrimary(frame, primary);
    return frame;
}

// DOM codes name the key's place on the keyboard, not its letter, so W, A, S and D keep their
// places on other layouts. Unlisted codes give None.
KeyCode WebInput::FromDomCode(std::string_view code) {
    static const std::map<std::string_view, KeyCode> kKeys = {
        {"ArrowUp", KeyCode::UpArrow},
        {"ArrowDown", KeyCode::DownArrow},
        {"ArrowLeft", KeyCode::LeftArrow},
        {"ArrowRight", KeyCode::RightArrow},
        {"KeyQ", KeyCode::Q},
        {"KeyT", KeyCode::T},
        {"KeyI", KeyCode::I},
        {"KeyM", KeyCode::M},
        {"KeyW", KeyCode::W},
        {"KeyA", KeyCode::A},
        {"KeyS", KeyCode::S},
        {"KeyD", KeyCode::D},
        {"KeyE", KeyCode::E},
        {"Space", KeyCode::Space},
        {"Escape", KeyCode::Escape},
        {"Tab", KeyCode::Tab},
        {"Enter", KeyCode::Return},
        {"NumpadEnter", KeyCode::Return},
        {"Backspace", KeyCode::Backspace},
        {"Delete", KeyCode::Delete},
    };
    const auto found = kKeys.find(code);
    return found == kKeys.end() ? KeyCode::None : found->second;
}

}  // namespace engine
