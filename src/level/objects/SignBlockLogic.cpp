/*
 * Deactivates its own game object when the animation event "SignBlockHide" arrives; other event
 * names are ignored.
 */
#include "level/objects/SignBlockLogic.h"

#include "engine/core/GameObject.h"

void SignBlockLogic::SignBlockHide() {
    gameObject().SetActive(false);
}

void SignBlockLogic::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "SignBlockHide") {
        SignBlockHide();
    }
}
