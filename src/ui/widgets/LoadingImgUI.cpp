/*
 * Shows and hides the loading picture by switching its whole object on and off.
 */
#include "ui/widgets/LoadingImgUI.h"

#include "engine/core/GameObject.h"

void LoadingImgUI::JustShow() {
    gameObject().SetActive(true);
}

void LoadingImgUI::AnimShow() {
    JustShow();
}

void LoadingImgUI::AnimHide() {
    gameObject().SetActive(false);
}
