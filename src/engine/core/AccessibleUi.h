// The shown screen as assistive technology reads it: each button a tap could reach now (the
// key focus's walk) with the name the game gives it and where it is drawn, and the lines the
// game wants spoken. The browser page mirrors the buttons as its own and reports presses and
// focus back. Off (and free) until the game says how its buttons are named.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

class UiButton;

struct AccessibleButton {
    int id = 0;              // the button's object id, stable while it lives
    std::string label;       // in the player's language
    glm::vec4 rect{0.0f};    // x, y, width, height in screen pixels from the top-left
    std::optional<bool> on;  // a switch's state, when only its picture tells it

    bool operator==(const AccessibleButton&) const = default;
};

class AccessibleUi {
public:
    struct Naming {
        std::function<std::string(const UiButton&)> label;
        // The language the labels are in, as a tag ("en", "ru").
        std::function<std::string()> language;
        // A switch's state (may be left empty: no button is a switch).
        std::function<std::optional<bool>(const UiButton&)> on;
    };

    // Turns the mirror on with the game's naming (empty functions turn it off).
    static void SetNaming(Naming naming);
    static bool On();

    // Once per frame, on the buttons the keys walk now (`shown`, as UiKeyFocus::Process gives
    // them): the page's presses and focus, then the list again. The version changes only when
    // the list, its language or the focus did.
    static void Update(const std::vector<UiButton*>& shown);
    static const std::vector<AccessibleButton>& Buttons();
    static const std::string& Language();
    // The id of the focused button, 0 when none.
    static int FocusedId();
    static std::uint64_t Version();

    // From the page: press or focus (0: nothing focused) the button of `id` at the next
    // frame; an id no longer shown is ignored.
    static void Press(int id);
    static void Focus(int id);
    // Drops the list and what the page asked (its scene is going away).
    static void Forget();

    // A line for the screen reader to say (a dialog's line, a notice); dropped while off.
    static void Say(const std::string& text);
    // The lines said since the last call.
    static std::vector<std::string> TakeSaid();
};

}  // namespace engine
