// What a player would see as a fault of layout on the shown screen: a text whose letters run
// out of its own box or of the panel, row or button it sits on, button captions of one panel
// drawn at different sizes on plates of one size, two shown panels that overlap, and a label
// whose box holds it at less than half the growth the player's text size asks.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Font;
class Scene;
}  // namespace engine

class LayoutFaults {
public:
    // One line per fault, naming the element, for the screen as laid out now.
    static std::vector<std::string> Find(engine::Scene& scene, const engine::Font& font);
};
