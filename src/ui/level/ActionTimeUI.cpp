/*
 * Rounds the time left to whole seconds in UpdateTime and calls OnNewSecond when the shown text
 * changes. The hurry-up notice is timed by frame deltas in the same call, so it goes away only
 * while UpdateTime keeps running. Without a controller the sounds are skipped and the display
 * still works.
 */
#include "ui/level/ActionTimeUI.h"

#include <cmath>

#include "engine/core/Animator.h"
#include "engine/core/Time.h"
#include "framework/scene/RequiredRefs.h"
#include "level/ILevelActions.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/UiLabels.h"

void ActionTimeUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(TimeTxt, "TimeTxt")
        .Need(TimeBackTxt, "TimeBackTxt")
        .Need(Anim, "Anim")
        .Need(HurryupTxt, "HurryupTxt");
}

void ActionTimeUI::Init(ILevelActions* controller) {
    _controller = controller;
    HurryupTxt->UpdateLanguage();
}

void ActionTimeUI::UpdateTime(float time) {
    const std::string text = std::to_string(static_cast<long long>(std::lround(time)));
    SetLabels(TimeBackTxt, TimeTxt, text);
    if (text != _lastTimeStr) {
        OnNewSecond(time);
    }
    _lastTimeStr = text;
    if (_hurryShowing) {
        _hurryShowTime += engine::Time::deltaTime();
        if (_hurryShowTime >= _hurryShowTotalTime) {
            _hurryShowTime = 0.0f;
            SetHurryShown(false);
        }
    }
}

void ActionTimeUI::OnNewSecond(float time) {
    // On a steady countdown the text turns to 30 just under 30.5 s, the first change within this
    // limit.
    if (time <= 30.9f && !_alertShowed) {
        _alertShowed = true;
        _hurryShowTime = 0.0f;
        Anim->SetTrigger("Alert");
        SetHurryShown(true);
        if (_controller != nullptr) {
            _controller->SoundHurryUp();
        }
    }
    // Added time arms the alert again: 20 s plus 15 gives 35, and the notice returns at 30.
    if (time > 31.0f && _alertShowed) {
        _alertShowed = false;
    }
    // On a steady countdown 10 appears just under 10.5 s, above this limit, so the first tick
    // comes with 9.
    if (time <= 10.0f) {
        Anim->SetTrigger("Alert");
        if (_controller != nullptr) {
            _controller->SoundTimeTick();
        }
    }
}

void ActionTimeUI::SetHurryShown(bool shown) {
    _hurryShowing = shown;
    shown ? HurryupTxt->ButtonActive() : HurryupTxt->ButtonDeactive();
}

void ActionTimeUI::OnAddTime() {
    Anim->SetTrigger("Prize");
}
