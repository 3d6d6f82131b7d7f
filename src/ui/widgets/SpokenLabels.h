// What a screen reader calls each button of the interface, in the player's language: a spoken
// name given to it (SpokenNameUI), else the words its caption shows, the name of its icon, or
// the text it holds. The browser page mirrors the buttons under these names.
#pragma once

#include <optional>
#include <string>

#include "engine/core/AccessibleUi.h"

namespace engine {
class UiButton;
}

class SpokenLabels {
public:
    // The button's name; empty when it shows nothing that can be said.
    static std::string Of(const engine::UiButton& button);
    // Whether a switch whose picture has no words (a check box) is on; none for the others,
    // whose caption says it.
    static std::optional<bool> On(const engine::UiButton& button);
    // The player's language as a page's language tag ("en", "ru").
    static std::string LanguageTag();
    // The naming the engine's mirror of the buttons uses.
    static engine::AccessibleUi::Naming Naming();
};
