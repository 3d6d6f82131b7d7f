// The black loading picture: shown while a scene wakes and again just before a scene change,
// hidden once the scene has started. In a level it follows the level's events.
#pragma once

#include "engine/core/Component.h"
#include "level/ILevelListener.h"

class LoadingImgUI : public engine::Component, public ILevelListener {
public:
    void JustShow();
    // The same as JustShow: the picture does not animate.
    void AnimShow();
    void AnimHide();

    void OnLevelOpening() override { JustShow(); }
    void OnLevelShown() override { AnimHide(); }
    void OnLevelLeaving() override { AnimShow(); }
};
