/*
 * Finds the shown interface buttons and builds the input frames that press them. Shown gathers the
 * buttons once, Find picks one from that list by name, Tappable checks that a tap would reach it,
 * and CentrePixels gives the place for Tap. Nothing is kept between calls, and the frames come
 * back as a list to be played in order.
 */
#include "app/autoplay/AutoplayTapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ScreenLayout.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiSystem.h"

namespace {

bool Named(const engine::UiButton& button, const std::string& name) {
    if (button.gameObject().name() == name) {
        return true;
    }
    // The name may sit on the object that holds the button, so the direct parent is tried too, but
    // no higher.
    const engine::Transform* parent = button.transform().parent();
    return parent != nullptr && parent->gameObject().name() == name;
}

// Climbs through every ancestor, starting at the parent, so the button's own name does not count.
bool Under(const engine::UiButton& button, const std::string& under) {
    for (const engine::Transform* t = button.transform().parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject().name() == under) {
            return true;
        }
    }
    return false;
}

glm::vec2 CentreWorking(const engine::UiButton& button) {
    const engine::UiRect* rect = button.gameObject().GetComponent<engine::UiRect>();
    if (rect == nullptr) {
        return glm::vec2(-1.0f);
    }
    // The rectangle is a corner followed by a size: (10, 20, 4, 6) has its centre at (12, 23).
    const glm::vec4 r = rect->WorldRect();
    return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
}

}  // namespace

std::vector<engine::UiButton*> AutoplayTapper::Shown(const engine::Scene& scene) {
    // Only the interface's trees: walking the whole town for buttons costs most of a frame.
    std::vector<engine::UiButton*> shown;
    for (engine::GameObject* root : scene.Roots()) {
        if (root->GetComponent<engine::UiCanvas>() == nullptr) {
            continue;
        }
        for (engine::UiButton* button : root->GetComponentsInChildren<engine::UiButton>()) {
            if (button->isActiveAndEnabled()) {
                shown.push_back(button);
            }
        }
    }
    return shown;
}

engine::UiButton* AutoplayTapper::Find(const std::vector<engine::UiButton*>& shown,
                                       const std::string& name, const std::string& under) {
    for (engine::UiButton* button : shown) {
        if (Named(*button, name) && (under.empty() || Under(*button, under))) {
            return button;
        }
    }
    return nullptr;
}

bool AutoplayTapper::Tappable(engine::Scene& scene, const engine::UiButton& button) {
    if (!button.interactable || !button.isActiveAndEnabled()) {
        return false;
    }
    // The image hit must sit on the button's own object; one on a child or on something lying over
    // it makes the button count as not tappable.
    const engine::UiImage* hit = engine::UiSystem::HitTest(scene, CentreWorking(button));
    return hit != nullptr && hit->gameObject().GetComponent<engine::UiButton>() == &button;
}

glm::vec2 AutoplayTapper::CentrePixels(const engine::UiButton& button) {
    return engine::ScreenLayout::ToPixels(CentreWorking(button));
}

// Press and release need separate frames, because one frame holds a single pointer state; both
// carry the same position so that the pointer does not move in between.
std::vector<engine::InputFrame> AutoplayTapper::Tap(glm::vec2 pixels) {
    engine::InputFrame press;
    press.pointerHeld = true;
    press.pointerPosition = pixels;
    engine::InputFrame release;
    release.pointerPosition = pixels;
    return {press, release};
}

std::vector<engine::InputFrame> AutoplayTapper::Key(engine::KeyCode key) {
    engine::InputFrame down;
    down.pressed = {key};
    engine::InputFrame up;
    up.released = {key};
    return {down, up};
}

std::vector<engine::InputFrame> AutoplayTapper::Arrow(HeroMoveDirection dir) {
    switch (dir) {
        case HeroMoveDirection::Up:
            return Key(engine::KeyCode::UpArrow);
        case HeroMoveDirection::Right:
            return Key(engine::KeyCode::RightArrow);
        case HeroMoveDirection::Down:
            return Key(engine::KeyCode::DownArrow);
        default:
            return Key(engine::KeyCode::LeftArrow);
    }
}
