/*
 * Runs a notice's life from a single age: enabling resets it, and each late update turns it into
 * opacity and height until 3.25 seconds have passed. Awake must record the resting position and
 * opacities first, since Show works from them.
 */
#include "ui/level/NoticeLifeUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"

void NoticeLifeUI::Awake() {
    _rect = gameObject().GetComponent<engine::UiRect>();
    if (_rect != nullptr) {
        _base = _rect->position;
    }
    // Inactive children are included, and each image's own opacity is kept so that fading scales
    // it.
    for (engine::UiImage* image : gameObject().GetComponentsInChildren<engine::UiImage>(true)) {
        _images.emplace_back(image, image->color.a);
    }
}

void NoticeLifeUI::OnEnable() {
    _age = 0.0f;
    Show(0.0f, 0.0f);
}

void NoticeLifeUI::LateUpdate() {
    // Unscaled, so a notice shown as the level pauses still leaves.
    _age += engine::Time::unscaledDeltaTime();
    if (_age >= kPopIn + kStay + kLeave) {
        Show(1.0f, 0.0f);
        if (OnGone) {
            OnGone();
        } else {
            gameObject().SetActive(false);
        }
        return;
    }
    // At age 3.0, in is 1 and out is 0.5, giving half opacity and a rise of 0.25 * 60 = 15 units.
    const float in = std::min(1.0f, _age / kPopIn);
    const float out = std::clamp((_age - kPopIn - kStay) / kLeave, 0.0f, 1.0f);
    Show(in * (1.0f - out), out * out);
}

void NoticeLifeUI::Show(float alpha, float rise) {
    if (_rect != nullptr) {
        _rect->position = _base - glm::vec2(0.0f, kRise * rise);
    }
    for (auto& [image, opacity] : _images) {
        image->color.a = opacity * alpha;
    }
}
