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
    // Every button the scene's interface shows (active and enabled, under a root canvas), in
    // one walk; valid until the scene next runs.
    static std::vector<engine::UiButton*> Shown(const engine::Scene& scene);
    // The button of `shown` called `name` (the button object or the one its plate sits on),
    // inside an element called `under` when that is given; null when there is none.
    static engine::UiButton* Find(const std::vector<engine::UiButton*>& shown,
                                  const std::string& name, const std::string& under = {});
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
