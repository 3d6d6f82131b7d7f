/*
 * Each frame the animator's current state is looked up in Motions and the element is placed at its
 * resting position plus an offset worked out from the state's normalized time. Awake records the
 * resting position, so offsets start from the same point and never add up over frames. A state
 * with no entry puts the element back there.
 */
#include "ui/level/UiMotionUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "state/ComfortSettings.h"

void UiMotionUI::Awake() {
    if (Anim == nullptr) {
        Anim = gameObject().GetComponent<engine::Animator>();
    }
    if (Img == nullptr) {
        Img = gameObject().GetComponent<engine::UiImage>();
    }
    _rect = gameObject().GetComponent<engine::UiRect>();
    if (_rect != nullptr) {
        _base = _rect->position;
    }
}

glm::vec2 UiMotionUI::OffsetAt(const Motion& motion, float t) const {
    // Smoothstep: 0 at t = 0, 0.5 at 0.5 and 1 at 1, so slides start and stop gently.
    const float eased = t * t * (3.0f - 2.0f * t);
    switch (motion.kind) {
        case Kind::In:
            return motion.offset * (1.0f - eased);
        case Kind::Out:
            return motion.offset * eased;
        case Kind::Bump:
            return motion.offset * std::sin(t * 3.14159265f);
        case Kind::Shake:
            // A shake is only an effect; reduced motion leaves the element still.
            if (ComfortSettings::ReduceMotion()) {
                return glm::vec2(0.0f);
            }
            // Three full swings that shrink linearly to nothing, so the element ends at rest.
            return motion.offset * std::sin(t * 6.0f * 3.14159265f) * (1.0f - t);
    }
    return glm::vec2(0.0f);
}

void UiMotionUI::LateUpdate() {
    if (Anim == nullptr || _rect == nullptr) {
        return;
    }
    const auto it = Motions.find(Anim->currentState());
    if (it == Motions.end()) {
        _rect->position = _base;
        return;
    }
    // The clamp matters because the curves leave their range past 1: at t = 2, eased would be -4.
    _rect->position = _base + OffsetAt(it->second, std::clamp(Anim->normalizedTime(), 0.0f, 1.0f));
    if (Img != nullptr && !it->second.sprite.empty()) {
        Img->sprite = it->second.sprite;
    }
}
