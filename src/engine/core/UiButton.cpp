/*
 * Runs a button's callback through the scene's guard, if it may be clicked.
 */
#include "engine/core/UiButton.h"

#include "engine/core/Scene.h"

namespace engine {

void UiButton::Click() {
    if (interactable && onClick && isActiveAndEnabled()) {
        Scene::Guard(*this, "onClick", onClick);
    }
}

}  // namespace engine
