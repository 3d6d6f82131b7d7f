/*
 * Builds each gesture as a whole list of input frames before any of them is played, so the scene
 * is looked at once and later changes to it don't alter the frames already made. Gesture draws one
 * number to pick a kind of input, while LeadOn leaves out the wandering and goes for buttons or
 * the back key. Taps, bursts, swipes and two-finger moves share PointerFrame, which keeps the
 * pointer and the touch list in step. All choices draw from the one generator in a fixed sequence,
 * so adding, removing or reordering a draw changes everything a given seed plays afterwards.
 */
#include "app/monkey/MonkeyHand.h"

#include <algorithm>

#include "app/autoplay/AutoplayTapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/UiButton.h"

namespace {

using Frames = std::vector<engine::InputFrame>;

// The pointers serve only to work out a tap position at once; the frames keep pixels, so they
// don't depend on a button outliving the gesture.
std::vector<engine::UiButton*> TappableButtons(engine::Scene& scene) {
    std::vector<engine::UiButton*> out;
    for (engine::UiButton* button : scene.FindObjectsOfType<engine::UiButton>()) {
        if (AutoplayTapper::Tappable(scene, *button)) {
            out.push_back(button);
        }
    }
    return out;
}

engine::Touch Finger(int id, glm::vec2 at, glm::vec2 delta, engine::TouchPhase phase) {
    engine::Touch touch;
    touch.fingerId = id;
    touch.position = at;
    touch.deltaPosition = delta;
    touch.phase = phase;
    return touch;
}

// The frame of a primary finger at `at` that also shows as a touch.
engine::InputFrame PointerFrame(glm::vec2 at, glm::vec2 delta, engine::TouchPhase phase) {
    engine::InputFrame frame;
    // A release frame still carries its position, but the pointer is no longer held, so pointer
    // and touch end together.
    const bool up = phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
    frame.pointerHeld = !up;
    frame.pointerPosition = at;
    frame.touches.push_back(Finger(0, at, delta, phase));
    return frame;
}

}  // namespace

Frames MonkeyHand::Gesture(engine::Scene& scene) {
    // The limits are cumulative, so each share is the gap between neighbours: 25% button taps, 5%
    // bursts, 20% taps anywhere, 20% swipes, 8% two fingers, 12% keys and 10% idling. A roll of 27
    // fails the first test and gives a burst.
    const int kind = Below(100);
    if (kind < 25) {
        return TapButton(scene);
    }
    if (kind < 30) {
        return Burst(scene);
    }
    if (kind < 50) {
        return TapAt(AnyPoint());
    }
    if (kind < 70) {
        return Swipe();
    }
    if (kind < 78) {
        return TwoFingers();
    }
    if (kind < 90) {
        return Keys();
    }
    return Idle();
}

Frames MonkeyHand::LeadOn(engine::Scene& scene) {
    const std::vector<engine::UiButton*> buttons = TappableButtons(scene);
    // The empty test must come first, as Below needs a positive count. The occasional back key
    // gives a way on when the shown buttons lead nowhere.
    if (buttons.empty() || Chance(0.1)) {
        Frames frames = AutoplayTapper::Key(engine::KeyCode::Escape);
        // Twenty blank frames give the game time to respond before the caller looks at the buttons
        // again.
        frames.resize(frames.size() + 20);
        return frames;
    }
    Frames frames = TapAt(AutoplayTapper::CentrePixels(*buttons[Below(int(buttons.size()))]));
    frames.resize(frames.size() + 20);
    return frames;
}

glm::vec2 MonkeyHand::AnyPoint() {
    // A little past the edges too: fingers slip off the screen.
    std::uniform_real_distribution<float> x(-8.0f, engine::Screen::width() + 8.0f);
    std::uniform_real_distribution<float> y(-8.0f, engine::Screen::height() + 8.0f);
    return {x(_random), y(_random)};
}

Frames MonkeyHand::TapAt(glm::vec2 pixels) {
    // One to four frames for most taps, up to 90 for one in five, which covers long presses. It is
    // at least 1, so there is a first frame to mark as Began.
    const int held = 1 + Below(Chance(0.2) ? 90 : 4);
    Frames frames(static_cast<size_t>(held),
                  PointerFrame(pixels, glm::vec2(0.0f), engine::TouchPhase::Stationary));
    frames.front().touches.front().phase = engine::TouchPhase::Began;
    frames.push_back(PointerFrame(pixels, glm::vec2(0.0f), engine::TouchPhase::Ended));
    return frames;
}

Frames MonkeyHand::TapButton(engine::Scene& scene) {
    const std::vector<engine::UiButton*> buttons = TappableButtons(scene);
    if (buttons.empty()) {
        return TapAt(AnyPoint());
    }
    return TapAt(AutoplayTapper::CentrePixels(*buttons[Below(int(buttons.size()))]));
}

// An impatient player: the same button tapped again and again, a frame or two apart.
Frames MonkeyHand::Burst(engine::Scene& scene) {
    const std::vector<engine::UiButton*> buttons = TappableButtons(scene);
    // The point is chosen once, so the later taps land there even if the first one moves or closes
    // the button.
    const glm::vec2 at = buttons.empty()
                             ? AnyPoint()
                             : AutoplayTapper::CentrePixels(*buttons[Below(int(buttons.size()))]);
    Frames frames;
    for (int tap = 2 + Below(5); tap > 0; --tap) {
        frames.push_back(PointerFrame(at, glm::vec2(0.0f), engine::TouchPhase::Began));
        frames.push_back(PointerFrame(at, glm::vec2(0.0f), engine::TouchPhase::Ended));
        // Adds no frame or one blank frame, so the next tap may begin right after this release.
        frames.resize(frames.size() + static_cast<size_t>(Below(2)));
    }
    return frames;
}

Frames MonkeyHand::Swipe() {
    const glm::vec2 from = AnyPoint();
    // From a twitch to a drag across the screen, in one frame or over seconds.
    const glm::vec2 to =
        Chance(0.3) ? from + glm::vec2(Below(41) - 20, Below(41) - 20) : AnyPoint();
    // At least one step, which keeps the division below valid.
    const int steps = 1 + Below(Chance(0.5) ? 6 : 120);
    Frames frames;
    frames.push_back(PointerFrame(from, glm::vec2(0.0f), engine::TouchPhase::Began));
    glm::vec2 at = from;
    for (int i = 1; i <= steps; ++i) {
        // Measured from the start, not added up, so rounding doesn't build up and the last step
        // lands on the target. From x 100 to 160 in 3 steps gives 120, 140 and 160, each with a
        // delta of 20.
        const glm::vec2 next = from + (to - from) * (static_cast<float>(i) / steps);
        frames.push_back(PointerFrame(next, next - at, engine::TouchPhase::Moved));
        at = next;
    }
    frames.push_back(
        PointerFrame(at, glm::vec2(0.0f),
                     Chance(0.1) ? engine::TouchPhase::Canceled : engine::TouchPhase::Ended));
    return frames;
}

Frames MonkeyHand::TwoFingers() {
    const glm::vec2 a = AnyPoint();
    const glm::vec2 b = AnyPoint();
    const glm::vec2 drift(Below(21) - 10, Below(21) - 10);
    // With at least 2 steps, frame 1 is never the last, so the second finger gets its Began before
    // its Ended.
    const int steps = 2 + Below(40);
    Frames frames;
    for (int i = 0; i <= steps; ++i) {
        const bool first = i == 0;
        const bool last = i == steps;
        const engine::TouchPhase phase = first  ? engine::TouchPhase::Began
                                         : last ? engine::TouchPhase::Ended
                                                : engine::TouchPhase::Moved;
        const glm::vec2 at = a + drift * static_cast<float>(i);
        engine::InputFrame frame = PointerFrame(at, first ? glm::vec2(0.0f) : drift, phase);
        // The second finger lands a frame late and lifts with the first.
        if (!first) {
            const engine::TouchPhase second = i == 1 ? engine::TouchPhase::Began : phase;
            // The second finger moves against the first: with a drift of (5, 0) the offset between
            // them changes by 10 pixels a frame.
            frame.touches.push_back(Finger(1, b - drift * static_cast<float>(i), -drift, second));
        }
        frames.push_back(frame);
    }
    return frames;
}

Frames MonkeyHand::Keys() {
    static const engine::KeyCode kKeys[] = {engine::KeyCode::Escape,     engine::KeyCode::UpArrow,
                                            engine::KeyCode::DownArrow,  engine::KeyCode::LeftArrow,
                                            engine::KeyCode::RightArrow, engine::KeyCode::Space,
                                            engine::KeyCode::Return};
    const engine::KeyCode key = kKeys[Below(static_cast<int>(std::size(kKeys)))];
    // The blank frames go in after the first frame, between the press and what follows it, so the
    // list from Key must not be empty.
    Frames frames = AutoplayTapper::Key(key);
    // A key held down for a while comes up later.
    frames.insert(frames.begin() + 1, static_cast<size_t>(Below(30)), engine::InputFrame{});
    return frames;
}

Frames MonkeyHand::Idle() {
    // Usually 1 to 60 blank frames, and one time in ten up to 600, so slow events in the game get
    // time to play out.
    return Frames(static_cast<size_t>(1 + Below(Chance(0.1) ? 600 : 60)));
}
