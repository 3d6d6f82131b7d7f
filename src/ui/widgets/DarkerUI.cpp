#include "ui/widgets/DarkerUI.h"

#include <algorithm>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/UiImage.h"

std::shared_ptr<const engine::AnimatorController> DarkerUI::MakeAnimation() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Darker";
    c->entry = "Clear";
    c->states = {
        {"Clear", 1.0f, true, {}, ""},
        {"Dark", kFadeSeconds, false, {{kFadeSeconds, kDarkenedEvent}}, ""},
        {"Light", kFadeSeconds, false, {{kFadeSeconds, kLightenedEvent}}, "Clear"},
    };
    c->transitions = {
        {"", "Dark", "Dark", "", true},
        {"", "Light", "Light", "", true},
    };
    return c;
}

void DarkerUI::Awake() {
    if (Anim == nullptr) {
        Anim = gameObject().GetComponent<engine::Animator>();
    }
}

void DarkerUI::DoDark() {
    if (Anim != nullptr) {
        Anim->ResetTrigger("Light");
        Anim->SetTrigger("Dark");
    }
}

void DarkerUI::DoLight() {
    if (Anim != nullptr) {
        Anim->ResetTrigger("Dark");
        Anim->SetTrigger("Light");
    }
}

void DarkerUI::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kDarkenedEvent) {
        _isDark = true;
    } else if (eventName == kLightenedEvent) {
        _isDark = false;
    }
}

void DarkerUI::LateUpdate() {
    if (Anim == nullptr) {
        return;
    }
    // The opacity moves towards the state's goal at one full fade per kFadeSeconds, so a
    // trigger in the middle of a fade carries on from where the overlay is.
    const std::string& state = Anim->currentState();
    const float step = engine::Time::deltaTime() / kFadeSeconds;
    if (state == "Dark") {
        _alpha = std::min(1.0f, _alpha + step);
    } else if (state == "Light") {
        _alpha = std::max(0.0f, _alpha - step);
    } else {
        _alpha = 0.0f;
    }
    if (Overlay != nullptr) {
        Overlay->color.a = _alpha;
        // A darkened screen takes the taps, so nothing is pressed behind it.
        Overlay->raycastTarget = _alpha > 0.0f;
    }
}
