/*
 * Switches the board's object off when the hide event arrives; other events are ignored, and a
 * board without an animator is still switched off.
 */
#include "level/objects/SignBlockLogic.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"

void SignBlockLogic::SignBlockHide() {
    if (auto* anim = gameObject().GetComponent<engine::Animator>()) {
        anim->SetBool("Hide", false);
    }
    gameObject().SetActive(false);
}

void SignBlockLogic::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "SignBlockHide") {
        SignBlockHide();
    }
}
