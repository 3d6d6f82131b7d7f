// The black loading picture: shown while a scene wakes and again just before a scene change,
// hidden once the scene has started.
#pragma once

#include "engine/core/Component.h"

class LoadingImgUI : public engine::Component {
public:
    void JustShow();
    // The same as JustShow: the picture does not animate.
    void AnimShow();
    void AnimHide();
};
