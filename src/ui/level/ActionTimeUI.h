// The HUD's time display: whole seconds left (a number and its shadow copy), the hurry-up
// notice and pulse when 30 s remain, and a tick on each of the last ten seconds.
// Its scene references are all required (ListRequiredRefs).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"

namespace engine {
class Animator;
class UiText;
}  // namespace engine
class ImageButtonUI;
class ILevelActions;

class ActionTimeUI : public engine::Component, public IRequiredRefs {
public:
    engine::UiText* TimeTxt = nullptr;
    engine::UiText* TimeBackTxt = nullptr;
    engine::Animator* Anim = nullptr;
    ImageButtonUI* HurryupTxt = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void Init(ILevelActions* controller);
    void UpdateTime(float time);
    void OnAddTime();

    bool HurryShowing() const { return _hurryShowing; }
    bool AlertShowed() const { return _alertShowed; }

private:
    void OnNewSecond(float time);
    void SetHurryShown(bool shown);

    ILevelActions* _controller = nullptr;
    float _hurryShowTotalTime = 1.1f;
    float _hurryShowTime = 0.0f;
    bool _hurryShowing = false;
    bool _alertShowed = false;
    std::string _lastTimeStr = "999999";
};
