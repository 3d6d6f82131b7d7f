// A tappable element: a press and release inside its rectangle calls onClick.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {

class UiButton : public Component {
public:
    std::function<void()> onClick;
    bool interactable = true;

    // Calls onClick, guarded like any other callback.
    void Click();
};

}  // namespace engine
