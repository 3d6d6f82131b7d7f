// Writing interface labels that may be missing from a screen, and the title pairs (a text and
// its shadow copy) that always get the same string.
#pragma once

#include <string>

#include "engine/core/UiText.h"

inline void SetLabel(engine::UiText* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

inline void SetLabels(engine::UiText* back, engine::UiText* front, const std::string& text) {
    SetLabel(back, text);
    SetLabel(front, text);
}
