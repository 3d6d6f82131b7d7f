// Turns the page's touch, mouse and keyboard events into one InputFrame per frame. Every
// finger is a touch; the primary pointer is the finger (or the mouse) that went down on an
// empty screen, until it lifts: a second finger never takes it over, so it can neither end,
// repeat nor turn the first finger's swipe, and only a new press on an empty screen starts
// the next one.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/InputFrame.h"

namespace engine {

class WebInput {
public:
    enum class FingerEvent { Down, Move, Up, Cancel };

    // A finger event; `domId` is the browser's touch identifier, `position` in game-area
    // pixels (origin bottom-left).
    void OnFinger(long domId, FingerEvent event, const glm::vec2& position);
    // Mouse button 0 went down or up; the mouse acts as a finger while no real finger is down.
    void OnMouseButton(bool down);
    void OnMouseMoved(const glm::vec2& position);
    // A key went down or up; repeats are dropped by the caller.
    void OnKey(KeyCode key, bool down);
    // The page lost focus: everything held is let go, so nothing stays stuck.
    void ReleaseAll();
    // The frame's input; clears the events collected since the last call.
    InputFrame BuildFrame();

    // The game's key for a DOM KeyboardEvent.code ("ArrowUp", "KeyW", ...); None otherwise.
    static KeyCode FromDomCode(std::string_view code);

private:
    struct Finger {
        int id = 0;  // small id the game sees: the lowest free number when it went down
        glm::vec2 position{0.0f};
        glm::vec2 reported{0.0f};  // position given in the last frame
        bool began = false;        // not reported yet
        bool up = false;           // lifted; reported as ended in the next frame
        bool canceled = false;
        long order = 0;  // when it went down; the oldest finger is the primary pointer
    };

    int FreeId() const;
    void Press(long key, const glm::vec2& position);
    void Lift(long key, bool canceled);
    Touch Report(Finger& finger) const;
    // The frame's pointer from the primary pointer's touch (none: not held).
    void ReportPrimary(InputFrame& frame, const std::optional<Touch>& primary) const;

    static constexpr long kMouse = -1;  // the mouse's key among the fingers

    std::map<long, Finger> _fingers;   // by DOM identifier (kMouse for the mouse)
    std::optional<long> _primary;      // the key of the primary pointer's finger, if any
    std::optional<long> _nextPrimary;  // down on an empty screen before _primary's end showed
    std::set<KeyCode> _held;
    std::vector<KeyCode> _pressed;
    std::vector<KeyCode> _released;
    glm::vec2 _mouse{0.0f};
    glm::vec2 _lastPointer{0.0f};
    long _nextOrder = 0;
};

}  // namespace engine
