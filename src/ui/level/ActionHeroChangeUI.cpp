/*
 * Switches the button's object on and off, with IsShowed turning repeated calls into no-ops; the
 * hero is ignored.
 */
#include "ui/level/ActionHeroChangeUI.h"

#include "engine/core/GameObject.h"

void ActionHeroChangeUI::Show(HeroTypes /*hero*/) {
    if (IsShowed) {
        return;
    }
    IsShowed = true;
    gameObject().SetActive(true);
}

void ActionHeroChangeUI::Hide() {
    if (!IsShowed) {
        return;
    }
    IsShowed = false;
    gameObject().SetActive(false);
}
