// The walkthrough bot's finger: finds the interface buttons a player sees by their names and
// turns taps, key presses and swipes into the input frames the game loop takes.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/InputFrame.h"
#include "engine/core/KeyCode.h"
#include "level/HeroMoveDirection.h"

namespace engine {
class Scene;
class UiButton;
}  // namespace engine

class AutoplayTapper {
public:
    // The shown button called `name` (the button object or the one its plate sits on), inside
    // an element called `under` when that is given; null when none is shown.
    static engine::UiButton* Find(engine::Scene& scene, const std::string& name,
                                  const std::string& under = {});
    // Whether a tap at the button's centre reaches it (nothing lies over it, it takes taps).
    static bool Tappable(engine::Scene& scene, const engine::UiButton& button);
    // The button's centre in screen pixels (origin bottom-left).
    static glm::vec2 CentrePixels(const engine::UiButton& button);

    // A press and a release at `pixels`.
    static std::vector<engine::InputFrame> Tap(glm::vec2 pixels);
    // A key going down and coming up.
    static std::vector<engine::InputFrame> Key(engine::KeyCode key);
    // The arrow key that sends the hero `dir` (Left for anything that is not Up, Right, Down).
    static std::vector<engine::InputFrame> Arrow(HeroMoveDirection dir);
};
