#include "ui/level/ActionTimeUI.h"

#include <cmath>

#include "engine/core/Animator.h"
#include "engine/core/Time.h"
#include "level/LevelContoller.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/UiLabels.h"

void ActionTimeUI::Init(LevelContoller* controller) {
    _controller = controller;
    if (HurryupTxt != nullptr) {
        HurryupTxt->UpdateLanguage();
    }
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
    if (time <= 30.9f && !_alertShowed) {
        _alertShowed = true;
        _hurryShowTime = 0.0f;
        if (Anim != nullptr) {
            Anim->SetTrigger("Alert");
        }
        SetHurryShown(true);
        if (_controller != nullptr) {
            _controller->SoundHurryUp();
        }
    }
    if (time > 31.0f && _alertShowed) {
        _alertShowed = false;
    }
    if (time <= 10.0f) {
        if (Anim != nullptr) {
            Anim->SetTrigger("Alert");
        }
        if (_controller != nullptr) {
            _controller->SoundTimeTick();
        }
    }
}

void ActionTimeUI::SetHurryShown(bool shown) {
    _hurryShowing = shown;
    if (HurryupTxt != nullptr) {
        shown ? HurryupTxt->ButtonActive() : HurryupTxt->ButtonDeactive();
    }
}

void ActionTimeUI::OnAddTime() {
    if (Anim != nullptr) {
        Anim->SetTrigger("Prize");
    }
}
